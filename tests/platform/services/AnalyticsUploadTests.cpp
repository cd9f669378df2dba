/*
 * Runs the analytics client against a local HTTP server and checks that logged events arrive once,
 * in order and only when allowed. LogEvent puts an event in a queue, Pump commits it to the store,
 * and only committed events are uploaded in batches; the server's scripted answers then decide
 * between delivery, retry and drop. Tests therefore log, pump until a condition holds, and compare
 * what the server accepted. One test kills a child process to prove that the stored queue
 * survives, and the last ones check the JSON text and the upload rules without a server.
 */
#include "platform/services/analytics/AnalyticsClient.h"
#include "platform/services/analytics/EventJson.h"
#include "platform/services/analytics/TransferConsent.h"
#include "platform/services/analytics/UploadPolicy.h"

#include "platform/services/LocalEventServer.h"

#include "platform/engine/Log.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/SqliteStore.h"
#include "platform/store/Store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>

namespace vm {
namespace {

using namespace std::chrono_literals;
using test::LocalEventServer;
using test::ServerAnswer;

// Sent to the server as the API key, and searched for in the warnings, where it must not appear.
const Secret kKey{"0123456789abcdef0123456789abcdef"};

// A short request timeout is for the tests of a hanging server; the others give a slow machine
// (the sanitizers, a busy CI) time enough that no answer is taken for a hang and sent again.
AnalyticsClientOptions FastOptions(std::size_t batchSize = 4,
                                   std::chrono::milliseconds requestTimeout = 3000ms) {
    AnalyticsClientOptions options;
    options.upload.batchSize = batchSize;
    options.upload.requestTimeout = requestTimeout;
    // Waits of 5 to 40 ms keep several retries well within the time PumpUntil allows.
    options.upload.backoffBase = 5ms;
    options.upload.backoffCap = 40ms;
    return options;
}

// Pumps like the frame loop does until `done` holds or two seconds pass.
template <class Done>
bool PumpUntil(AnalyticsClient& client, Done done) {
    const auto until = std::chrono::steady_clock::now() + 5s;
    while (std::chrono::steady_clock::now() < until) {
        // Pumping comes before the check, so even a condition that holds at once has seen one
        // commit.
        client.Pump();
        if (done()) return true;
        std::this_thread::sleep_for(1ms);
    }
    return false;
}

// Gives each test an empty in-memory store with the data transfer already agreed, and its own
// server. Tests about consent change the stored choice themselves.
class AnalyticsUploadTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Store::Install(std::make_unique<MemoryStore>());
        Store::Get().SetInt(kAgreeTransferDataKey, 1);
        (void)Log::TakeCapturedProblems();
    }
    void TearDown() override { Store::Install(nullptr); }

    std::unique_ptr<AnalyticsClient> Start(AnalyticsClientOptions options = FastOptions()) {
        auto client = std::make_unique<AnalyticsClient>(std::move(options));
        client->SetServerUrl(server.Url());
        // Set before Initialize, so the session's start is the first event in the queue. Tests
        // that use Start have to count it.
        client->TrackSessionEvents(true);
        client->Initialize(kKey);
        return client;
    }

    LocalEventServer server;
};

TEST_F(AnalyticsUploadTest, ASessionArrivesInBatchesWithItsStartEndAndEveryField) {
    auto client = Start();
    for (int i = 0; i < 9; ++i) client->LogEvent("Level_Start", {{"Level", i}});
    client->LogEvent("No_Internet");
    ASSERT_TRUE(PumpUntil(*client, [&] { return client->QueuedCount() == 0; }));
    // Read while the session is still running, to compare with the end event that the next client
    // delivers.
    const std::int64_t session = client->SessionId();
    client->Shutdown();
    // The end is sent by the next start, with its own session's start.
    auto next = Start();
    ASSERT_TRUE(PumpUntil(*next, [&] { return next->QueuedCount() == 0; }));

    const auto events = server.AcceptedEvents();
    // One start, nine levels, No_Internet, the end and the second start make 13. Index 0 is the
    // first start, so Level i sits at i + 1: events[4] carries Level 3, and events[10] is
    // No_Internet.
    ASSERT_EQ(events.size(), 13u);
    EXPECT_EQ(events.front()["event_type"], "session_start");
    EXPECT_EQ(events[11]["event_type"], "session_end");
    EXPECT_EQ(events[11]["session_id"], session);
    EXPECT_EQ(events[12]["event_type"], "session_start");
    EXPECT_NE(events[12]["session_id"], session);
    EXPECT_EQ(events[4]["event_properties"], nlohmann::json({{"Level", 3}}));
    // Without parameters the field is left out altogether, not sent as an empty object.
    EXPECT_FALSE(events[10].contains("event_properties"));
    std::set<std::string> ids;
    for (const auto& e : events) {
        for (const char* field : {"event_type", "device_id", "time", "session_id", "insert_id"})
            EXPECT_TRUE(e.contains(field)) << field;
        // Both clients use the same store, so the device id has to stay the same over a restart.
        EXPECT_EQ(e["device_id"], events.front()["device_id"]);
        ids.insert(e["insert_id"].get<std::string>());
    }
    // The set swallows duplicates, so equal sizes mean that no insert id was used twice, not even
    // across the two sessions.
    EXPECT_EQ(ids.size(), events.size());
    for (std::size_t batch : server.AcceptedBatches()) EXPECT_LE(batch, 4u);
    for (const auto& key : server.ApiKeys()) EXPECT_EQ(key, kKey.Reveal());
}

TEST_F(AnalyticsUploadTest, EventsArriveOnceAfterAnswersThatAskForARetry) {
    // Each inner list holds the answers to the next requests in order. Once it is used up, the
    // server accepts, and the queue can empty.
    const std::vector<std::vector<ServerAnswer>> scripts = {
        {ServerAnswer::TooMany, ServerAnswer::TooMany},
        {ServerAnswer::Fail},
        {ServerAnswer::Hang},
        {ServerAnswer::Drop, ServerAnswer::Fail, ServerAnswer::TooMany},
    };
    std::size_t expected = 0;
    for (const auto& script : scripts) {
        server.Script(script);
        // Hang is noticed only when the request times out, so 300 ms keeps that script short.
        auto client = Start(FastOptions(4, 300ms));
        for (int i = 0; i < 6; ++i) client->LogEvent("Stats", {{"Power", i}});
        // The server is shared by the scripts, so the total grows 7, 14, 21, 28. Seven a round
        // also means that a client destroyed without Shutdown leaves no session end behind for the
        // next one to send.
        expected += 7;  // with the session's start
        ASSERT_TRUE(PumpUntil(*client, [&] { return client->QueuedCount() == 0; }));
        // A lower bound, since a slow machine may add timeouts to the scripted failures.
        EXPECT_GE(client->Figures().failures, script.size());
        EXPECT_EQ(server.AcceptedEvents().size(), expected);
    }
    // Retried events keep their insert id, so a batch accepted twice would show up here as a count
    // of 2.
    for (const auto& [id, times] : server.AcceptedIds()) EXPECT_EQ(times, 1) << id;
}

TEST_F(AnalyticsUploadTest, ARefusedBatchIsDroppedWithAWarningThatNamesNoSecret) {
    server.Script({ServerAnswer::Refuse});
    // Room for 100 puts the session's start and Level_Start into one batch, so the single Refuse
    // costs both events, which is the 2 expected below.
    AnalyticsClientOptions options = FastOptions(100);
    options.upload.logging = true;
    auto client = Start(std::move(options));
    client->LogEvent("Level_Start", {{"Level", 1}});
    ASSERT_TRUE(PumpUntil(*client, [&] { return client->QueuedCount() == 0; }));
    EXPECT_EQ(client->Figures().refused, 2u);
    EXPECT_TRUE(server.AcceptedEvents().empty());

    // The refused batch must not block the queue or come back: only this later event is accepted.
    client->LogEvent("Level_Complete", {{"Level", 1}});
    ASSERT_TRUE(PumpUntil(*client, [&] { return client->QueuedCount() == 0; }));
    ASSERT_EQ(server.AcceptedEvents().size(), 1u);

    const auto problems = Log::TakeCapturedProblems();
    ASSERT_EQ(problems.size(), 1u);
    const std::string deviceId = Store::Get().GetString(AnalyticsClient::kDeviceIdKey);
    for (const auto& line : problems) {
        // The warning has to name the status, so that the cause can be found, but not the key, the
        // device id or the events. Searching for "Level" covers both event names and the property.
        EXPECT_NE(line.find("400"), std::string::npos) << line;
        EXPECT_EQ(line.find(kKey.Reveal()), std::string::npos) << line;
        EXPECT_EQ(line.find(deviceId), std::string::npos) << line;
        EXPECT_EQ(line.find("Level"), std::string::npos) << line;
    }
}

TEST_F(AnalyticsUploadTest,
       NothingIsSentWithoutAddressKeyOrTheTransferAgreedAndTheQueueStaysBounded) {
    // One way in which uploading is not allowed; the other inputs are valid in each case, so only
    // the named one can hold the events back.
    struct Case {
        const char* name;
        std::string url;
        Secret key;
        int consent;  // -1: no choice stored
    };
    const std::vector<Case> cases = {
        {"no address", "", kKey, 1},
        {"no key", server.Url(), Secret{}, 1},
        {"declined", server.Url(), kKey, 0},
        {"no choice yet", server.Url(), kKey, -1},
        {"plain http to another host", "http://analytics.example/v1/events", kKey, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh store for each case keeps the consent and the queued events of the previous one
        // out of it.
        Store::Install(std::make_unique<MemoryStore>());
        if (c.consent >= 0) Store::Get().SetInt(kAgreeTransferDataKey, c.consent);
        AnalyticsClientOptions options = FastOptions();
        // Session events are not tracked here, so exactly 8 events are logged: 5 stay queued and 3
        // are dropped.
        options.maxQueued = 5;
        AnalyticsClient client(std::move(options));
        client.SetServerUrl(c.url);
        client.Initialize(c.key);
        for (int i = 0; i < 8; ++i) client.LogEvent("E", {{"i", i}});
        // At least 50 ms of pumping gives a request that should not happen the time to happen.
        for (int i = 0; i < 50; ++i) {
            client.Pump();
            std::this_thread::sleep_for(1ms);
        }
        EXPECT_EQ(client.QueuedCount(), 5u);
        EXPECT_EQ(client.DroppedThisSession(), 3u);
        EXPECT_EQ(client.Figures().requests, 0u);
        (void)Log::TakeCapturedProblems();
    }
    EXPECT_EQ(server.Requests(), 0u);
}

TEST_F(AnalyticsUploadTest, AnEventIsSentOnlyAfterTheFramesCommitAndAFailedCommitHoldsIt) {
    auto client = Start();
    // Waits for the session's start to arrive, so that the counts below start from a known 1.
    ASSERT_TRUE(PumpUntil(*client, [&] { return server.AcceptedEvents().size() == 1; }));
    // The cast holds because SetUp installed a MemoryStore; FailNextSaves is needed from that
    // type.
    auto& store = static_cast<MemoryStore&>(Store::Get());
    client->LogEvent("Level_Start", {{"Level", 1}});
    // No Pump has run since the event was logged, so there was no commit, and however long the
    // wait, nothing may be sent.
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(server.AcceptedEvents().size(), 1u);  // logged, not yet committed
    // Only the next save fails. The Pump below meets that failure and must hold the event back; a
    // later one inside PumpUntil commits it, and then it is sent.
    store.FailNextSaves(1);
    client->Pump();
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(server.AcceptedEvents().size(), 1u);  // the commit failed
    ASSERT_TRUE(PumpUntil(*client, [&] { return server.AcceptedEvents().size() == 2; }));
    (void)Log::TakeCapturedProblems();
}

TEST_F(AnalyticsUploadTest, AgreeingLaterSendsTheEventsKeptUntilThen) {
    // Takes back the consent that SetUp stored, leaving no choice at all.
    Store::Get().DeleteKey(kAgreeTransferDataKey);
    auto client = Start();
    client->LogEvent("Click_Agree_PrivacyPolicy");
    for (int i = 0; i < 20; ++i) client->Pump();
    EXPECT_EQ(server.Requests(), 0u);
    // The client picks the choice up while running, without a new start, and then sends both the
    // session's start and the click logged before.
    Store::Get().SetInt(kAgreeTransferDataKey, 1);
    ASSERT_TRUE(PumpUntil(*client, [&] { return client->QueuedCount() == 0; }));
    EXPECT_EQ(server.AcceptedEvents().size(), 2u);
}

TEST_F(AnalyticsUploadTest, EventsBeforeStartUpAreKeptAndSentAfterTheSessionStart) {
    Analytics& analytics = Analytics::Instance();
    analytics.Reset();
    analytics.LogEvent("Click_Agree_PrivacyPolicy");
    analytics.LogEvent("Player_Agree_Transfer_Data");
    // Start has already initialized the client, so its session start is queued before Init passes
    // on the two buffered events. Init takes ownership, which is why the client is fetched back as
    // a raw pointer.
    analytics.Init(Start());
    auto* client = static_cast<AnalyticsClient*>(analytics.Backend());
    ASSERT_TRUE(PumpUntil(*client, [&] { return client->QueuedCount() == 0; }));
    const auto events = server.AcceptedEvents();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[1]["event_type"], "Click_Agree_PrivacyPolicy");
    EXPECT_EQ(events[2]["event_type"], "Player_Agree_Transfer_Data");
    // The instance outlives this test, so it is reset while the store and the server its client
    // uses still exist.
    analytics.Reset();
}

// No fixture: the child is forked before any thread (the local server's) exists.
TEST(AnalyticsUploadKill, EventsLoggedOfflineSurviveAKillAndAreDeliveredExactlyOnce) {
    // Built before the fork, so parent and child share one path; calling getpid() in the child
    // would give another. The process id keeps parallel runs apart.
    const auto dir =
        std::filesystem::temp_directory_path() / ("vm_analytics_kill_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    const auto path = dir / "save.db";
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child never leaves this block: it ends in the kill, so it cannot run on into the checks
    // meant for the parent.
    if (child == 0) {
        // Offline: the address answers nothing (nobody listens on port 9).
        Store::Install(SqliteStore::Open(path));
        Store::Get().SetInt(kAgreeTransferDataKey, 1);
        AnalyticsClient client(FastOptions(100));
        client.SetServerUrl("http://127.0.0.1:9/v1/events");
        client.TrackSessionEvents(true);
        client.Initialize(kKey);
        for (int i = 0; i < 1000; ++i) {
            client.LogEvent("Stats", {{"Power", i}});
            // Pumps at i = 49, 99 and so on up to 999, so the last of the 1000 events is committed
            // before the loop ends.
            if (i % 50 == 49) client.Pump();  // a frame ends every 50 events
        }
        // The frame the kill hits: what it logged was never committed.
        for (int i = 0; i < 5; ++i) client.LogEvent("Lost");
        // SIGKILL cannot be caught, so no destructor runs and nothing gets a last chance to be
        // saved.
        kill(getpid(), SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    LocalEventServer server;
    Store::Install(SqliteStore::Open(path));
    {
        // The inner scope destroys the client before the store is taken away and its file deleted.
        auto client = std::make_unique<AnalyticsClient>(FastOptions(100));
        client->SetServerUrl(server.Url());
        client->TrackSessionEvents(true);
        client->Initialize(kKey);
        EXPECT_EQ(client->QueuedCount(), 1002u);  // the killed session's start, its 1000, ours
        ASSERT_TRUE(PumpUntil(*client, [&] { return client->QueuedCount() == 0; }));
    }
    Store::Install(nullptr);
    std::filesystem::remove_all(dir);

    const auto ids = server.AcceptedIds();
    EXPECT_EQ(ids.size(), 1002u);
    for (const auto& [id, times] : ids) EXPECT_EQ(times, 1) << id;
    const auto events = server.AcceptedEvents();
    ASSERT_EQ(events.size(), 1002u);
    // The killed session's start is at index 0, so Power i is at i + 1 and the order of logging
    // has survived the kill.
    EXPECT_EQ(events[1]["event_properties"]["Power"], 0);
    EXPECT_EQ(events[1000]["event_properties"]["Power"], 999);
    EXPECT_EQ(events[1001]["event_type"], "session_start");  // ours: none of "Lost" survived
}

TEST(AnalyticsEventJson, NamesAndPropertiesAreEscapedIntoValidJson) {
    const AnalyticsParams params = {{"a\"b", -3}, {"line\nbreak", 2147483647}};
    // The values are the name, device id, time, session id, sequence number and parameters. The
    // insert id joins device, session and sequence, giving abc-1700000000000-7. Quotes, a
    // backslash, a newline and a control character must all be escaped for the parser to return
    // them unchanged.
    const std::string text =
        EventJson({"Quote\"Back\\slash\x01", "abc", 1700000000123, 1700000000000, 7, &params});
    const auto json = nlohmann::json::parse(text);
    EXPECT_EQ(json["event_type"], "Quote\"Back\\slash\x01");
    EXPECT_EQ(json["insert_id"], "abc-1700000000000-7");
    EXPECT_EQ(json["time"], 1700000000123);
    EXPECT_EQ(json["event_properties"]["a\"b"], -3);
    EXPECT_EQ(json["event_properties"]["line\nbreak"], 2147483647);
}

TEST(AnalyticsUploadPolicy, AnswersAreSortedIntoDeliveredRetryAndDrop) {
    // Too many requests, server errors and no answer at all (status 0 with the flag set) may pass,
    // so they are tried again. Other refusals, and a redirect, would meet the same batch in the
    // same way, so it is dropped.
    const std::vector<std::pair<HttpAnswer, UploadOutcome>> cases = {
        {{200, false, ""}, UploadOutcome::Delivered}, {{204, false, ""}, UploadOutcome::Delivered},
        {{429, false, ""}, UploadOutcome::Retry},     {{500, false, ""}, UploadOutcome::Retry},
        {{503, false, ""}, UploadOutcome::Retry},     {{0, true, "timeout"}, UploadOutcome::Retry},
        {{400, false, ""}, UploadOutcome::Drop},      {{413, false, ""}, UploadOutcome::Drop},
        {{301, false, ""}, UploadOutcome::Drop},
    };
    for (const auto& [answer, outcome] : cases)
        EXPECT_EQ(ClassifyAnswer(answer), outcome) << answer.status;
}

TEST(AnalyticsUploadPolicy, TheBackoffDoublesUpToItsCapAndJitterStaysInItsUpperHalf) {
    // The ceiling is the base times 2^(attempt - 1): attempt 5 gives 1000 * 16 = 16000 ms. Attempt
    // 40 would be far beyond the cap and must come out as exactly 60000.
    EXPECT_EQ(BackoffCeiling(1, 1000ms, 60000ms), 1000ms);
    EXPECT_EQ(BackoffCeiling(2, 1000ms, 60000ms), 2000ms);
    EXPECT_EQ(BackoffCeiling(5, 1000ms, 60000ms), 16000ms);
    EXPECT_EQ(BackoffCeiling(40, 1000ms, 60000ms), 60000ms);
    // Half the wait is fixed and the draw scales the other half: 4000 + 0.5 * 4000 = 6000 ms.
    EXPECT_EQ(Jittered(8000ms, 0.0), 4000ms);
    EXPECT_EQ(Jittered(8000ms, 1.0), 8000ms);
    EXPECT_EQ(Jittered(8000ms, 0.5), 6000ms);
}

TEST(AnalyticsUploadPolicy, OnlyHttpsOrTheLoopbackIsAnUploadAddress) {
    EXPECT_TRUE(IsUploadAddress("https://analytics.vaultmire.example/v1/events"));
    EXPECT_TRUE(IsUploadAddress("http://127.0.0.1:8080/v1/events"));
    EXPECT_TRUE(IsUploadAddress("http://localhost/x"));
    EXPECT_FALSE(IsUploadAddress("http://analytics.vaultmire.example/v1/events"));
    // The host has to match as a whole; one that merely begins with the loopback address is
    // another machine.
    EXPECT_FALSE(IsUploadAddress("http://127.0.0.1.evil.example/"));
    EXPECT_FALSE(IsUploadAddress("ftp://127.0.0.1/"));
    EXPECT_FALSE(IsUploadAddress("https://"));
    EXPECT_FALSE(IsUploadAddress(""));
}

}  // namespace
}  // namespace vm
