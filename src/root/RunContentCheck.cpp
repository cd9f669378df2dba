/*
 * Loads each kind of run content into one shared error list, then plans every level's layout with
 * what was loaded. Loading goes on after a failure, so one boot reports the problems of all the
 * files together. The level pass needs the catalogue, the flow and both module sets, and is
 * skipped unless all four are there. An empty list means that every check passed.
 */
#include "root/RunContentCheck.h"

#include "dungeon/DungeonGeneration.h"
#include "dungeon/LevelCatalogue.h"
#include "dungeon/SnapFlowConfig.h"
#include "dungeon/layout/LayoutPlanner.h"
#include "dungeon/layout/ModuleSet.h"
#include "progression/QuestConfig.h"

#include <optional>

namespace vm {
namespace {

template <class T>
std::optional<T> Take(Result<T> result, std::vector<std::string>& errors) {
    // Success hands the value over; failure appends the messages and gives nullopt, so the caller
    // can carry on with the next load.
    if (result) return std::move(result.value());
    errors.insert(errors.end(), result.errors().begin(), result.errors().end());
    return std::nullopt;
}

}  // namespace

std::vector<std::string> CheckRunContent(const ContentRoot& root) {
    std::vector<std::string> errors;
    (void)Take(QuestConfig::Load(root), errors);
    auto levels = Take(LevelCatalogue::Load(root), errors);
    auto flow = Take(SnapFlowConfig::Load(root), errors);
    auto green = Take(ModuleSet::Load("green", root), errors);
    auto red = Take(ModuleSet::Load("red", root), errors);
    // The quests are not tested here: their errors are already in the list and the level pass does
    // not use them.
    if (!levels || !flow || !green || !red) return errors;
    for (std::size_t i = 0; i < levels->size(); ++i) {
        const Dung& level = *(*levels)[i];
        const std::string where =
            root.DisplayName("config/levels.json") + ": /levels/" + std::to_string(i);
        auto graph = flow->GraphFor(level.lvlnumber, level.numberSnap);
        if (!graph) {
            errors.push_back(where + "/numberSnap: level " + std::to_string(level.lvlnumber) +
                             " has no module graph " + std::to_string(level.numberSnap));
            // Without a graph there is nothing to plan, but later levels are still checked.
            continue;
        }
        const ModuleSet& set = DungeonGeneration::IsGreenLevel(level.lvlnumber) ? *green : *red;
        if (auto plan = PlanLayout(*graph, set, level.seed); !plan)
            for (const std::string& e : plan.errors())
                errors.push_back(where + ": level " + std::to_string(level.lvlnumber) +
                                 " cannot be laid out: " + e);
    }
    return errors;
}

}  // namespace vm
