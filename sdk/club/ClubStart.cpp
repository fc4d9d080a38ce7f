#include "sdk/club/ClubStart.h"

#include "sdk/club/account/AuthenticationConfig.h"
#include "sdk/club/analytics/SubscriptionABTesting.h"
#include "sdk/club/config/SubscriptionListener.h"
#include "sdk/club/gate/GateScene.h"
#include "sdk/club/navigation/LoadingPanelTemplate.h"
#include "sdk/club/page/ClubScene.h"
#include "sdk/club/popups/PopupTemplates.h"
#include "sdk/club/util/SubscriptionSoundManager.h"

namespace ombrelo {

using namespace engine;

namespace {

template <class Service>
void Start(const char* name) {
    Object::Create(name).Add<Service>();
}

/// Kept across scenes, so that the gate's refusal is heard out although it closes the club.
void StartSounds() {
    Object& object = Object::Create("SubscriptionSounds");
    object.KeepAcrossScenes();
    auto& manager = object.Add<SubscriptionSoundManager>();
    manager.audioSource = object.Add<AudioSource>();
    manager.sounds = {{SubscriptionSound::ButtonClick, AudioClip::Load("Sounds/Club/ButtonClick")},
                      {SubscriptionSound::Cheer, AudioClip::Load("Sounds/Club/Cheer")},
                      {SubscriptionSound::Wrong, AudioClip::Load("Sounds/Club/Wrong")}};
}

}  // namespace

void RegisterClub() {
    AuthenticationConfig::ReadSettings();
    SubscriptionListener::Init();

    club::RegisterStandardPopups();
    club::RegisterLoadingPanel();
    club::RegisterClubScenes();
    club::RegisterGateScenes();
}

void StartClub() {
    StartSounds();
    Start<SubscriptionDataConfig>("SubscriptionDataConfig");
    SubscriptionABTesting::AutoInit();
}

}  // namespace ombrelo
