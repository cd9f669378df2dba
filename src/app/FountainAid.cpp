#include "app/FountainAid.h"

#include "dungeon/ManagerDung.h"
#include "dungeon/RoomDung.h"
#include "enemies/Enemy.h"
#include "hazards/Fantain.h"
#include "platform/audio/AudioMixer.h"
#include "platform/camera/Camera.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Scene.h"
#include "player/Player.h"
#include "services/AudioManager.h"

#include <cstdio>

namespace vm {

namespace {
Fantain* FirstFountain(RoomDung** room) {
    ManagerDung* manager = ManagerDung::Instance();
    if (!manager) return nullptr;
    for (const Ref<RoomDung>& r : manager->rooms)
        if (RoomDung* candidate = r.Get(); candidate && candidate->fantain) {
            *room = candidate;
            return candidate->fantain.Get();
        }
    return nullptr;
}

// No level's graph holds a fountain room yet: the spawn room gets one from the fountain's
// template, as the builder places one.
Fantain* FountainInSpawnRoom(RoomDung** room) {
    ManagerDung* manager = ManagerDung::Instance();
    RoomDung* spawn = manager ? manager->GetSpawnRoom() : nullptr;
    PrefabPtr prefab = PrefabLibrary::Global().Find("hazards/fountain");
    if (!spawn || !prefab) return nullptr;
    GameObject* made = spawn->scene().Instantiate(prefab, &spawn->gameObject());
    if (!made) return nullptr;
    made->SetLocalPosition(Vec3(3.0f, 0.0f, 3.0f));
    made->SetActive(false);
    spawn->fantain = made->GetComponent<Fantain>();
    *room = spawn;
    return spawn->fantain.Get();
}
}  // namespace

bool FountainAid::Start() {
    RoomDung* room = nullptr;
    Fantain* fountain = FirstFountain(&room);
    if (!fountain) fountain = FountainInSpawnRoom(&room);
    Player* hero = Player::Instance();
    if (!fountain || !hero) {
        std::printf("Vaultmire: no fountain could be placed\n");
        return false;
    }
    // The room is cleared: its enemies go, so that the hurt hero is left alone at the water.
    for (const Ref<Enemy>& e : room->enemies)
        if (Enemy* enemy = e.Get()) enemy->gameObject().scene().Destroy(&enemy->gameObject());
    room->enemies.clear();
    room->CompleteRoom();
    hero->hp = float(hero->hpMax) * 0.1f;
    fountain->gameObject().SetActive(true);
    // Off the hero's layer for the jump, as a respawn does, so no trigger on the way sees it;
    // it lands just outside the fountain's trigger and walks in once it is itself again.
    hero->gameObject().SetLayer(0);
    hero->gameObject().SetPosition(fountain->gameObject().position() + Vec3(0.0f, 0.0f, -3.5f));
    fountain_ = fountain;
    started_ = true;
    std::printf("Vaultmire: the hero stands at %.0f/%d hit points by the fountain\n", hero->hp,
                hero->hpMax);
    return true;
}

void FountainAid::Update(double dt) {
    if (!started_ || printed_) return;
    since_ += dt;
    Player* hero = Player::Instance();
    Fantain* fountain = fountain_.Get();
    if (hero && fountain && since_ >= 0.2 && hero->gameObject().layer() == 0) {
        hero->gameObject().SetLayer(Player::kLayer);
        hero->gameObject().SetPosition(fountain->gameObject().position() + Vec3(0, 0, -1.6f));
    }
    if (since_ < 1.0) return;
    printed_ = true;
    const Camera* camera = Camera::Main();
    const GameObject* button = fountain ? fountain->btnHeal.Get() : nullptr;
    if (!button || !camera) return;
    const Vec3 at = camera->WorldToScreenPoint(button->position());
    std::printf("Vaultmire: the fountain's heal button is at %.0f,%.0f\n", at.x, at.y);
}

void FountainAid::Report() const {
    if (!started_) return;
    if (const Player* hero = Player::Instance())
        std::printf("Vaultmire: the hero has %.0f/%d hit points\n", hero->hp, hero->hpMax);
    const AudioManager* audio = AudioManager::Instance();
    if (!audio || !audio->audioMixer) return;
    float sound = 0.0f, music = 0.0f;
    (void)audio->audioMixer->GetFloat("Sound", sound);
    (void)audio->audioMixer->GetFloat("Music", music);
    std::printf("Vaultmire: switches sound %d music %d; mixer sound %.0f dB, music %.0f dB\n",
                audio->onSound, audio->onMusic, sound, music);
}

}  // namespace vm
