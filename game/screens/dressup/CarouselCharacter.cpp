/*
 * Runs one animal of the ring: its outfit, its lock and its animations. Initialize has to come
 * first, as it fetches the skeleton and the sound sources that the rest use. Choose updates the
 * outfit but leaves drawing and saving to OnLateFrame, so several choices in one frame are shown
 * together. A tap on a locked animal in focus starts the unlocking, which OnLateFrame then watches
 * until the lock reports an outcome.
 */
#include "game/screens/dressup/CarouselCharacter.h"

#include "game/screens/economy/Purchases.h"
#include "game/shell/Sound.h"
#include "platform/base/Random.h"
#include "platform/base/Strings.h"
#include "sdk/core/storage/SavedData.h"

namespace game {

namespace {

constexpr const char* IDLE_ANIMATION = "move_idle3";
constexpr std::size_t MOOD_TRACK = 1;
constexpr float LOCKED_DARKNESS = 0.5f;
constexpr float DRESSUP_MOOD_CHANCE = 0.5f;

std::size_t RandomIndex(const std::vector<const Animation*>& animations) {
    return std::size_t(Random::Int(0, int(animations.size())));
}

}  // namespace

void CarouselCharacter::Initialize(Vec3 position, float angle, bool locked, const Template& lockTemplate) {
    Object& object = GetObject();
    m_originalOrientation = object.Rotation();
    object.SetPosition(position);
    m_angle = angle;
    m_state = locked ? CarouselCharacterState::STATE_LOCKED : CarouselCharacterState::STATE_ENABLED;

    m_skeletonAnimation = object.Require<SkeletonAnimation>();
    m_apparel.Initialize(*m_skeletonAnimation, Name());
    CollectMoods();

    // Without a template m_lock stays empty, so its users check it first. FollowUnlocking can go
    // without, because OnTap enters UNLOCKING only with a lock there.
    if (locked && lockTemplate) {
        m_lock = lockTemplate.Instantiate<CarouselDiamondLock>({.parent = &object});
        m_lock->Initialize(Name());
        m_lock->Setup(m_icon);
    }

    m_wearAudioSource = SetUpSource(object.Require<AudioSource>());
    m_dressupMoodAnimSoundSource = AddSource(object);

    const float idleSeconds = m_skeletonAnimation->Data().FindAnimation(IDLE_ANIMATION)->duration;
    // A random start keeps the animals from moving in step.
    m_skeletonAnimation->Play(IDLE_ANIMATION, {.loop = true, .startTime = Random::Range(0, idleSeconds)});
    m_skeletonAnimation->OnComplete.Subscribe(this, [this](std::size_t track, const Animation&) {
        // A mood plays on a track of its own beside the idle loop, so clearing that track leaves
        // the idle.
        if (track == MOOD_TRACK) m_skeletonAnimation->Clear(MOOD_TRACK);
    });
}

void CarouselCharacter::CollectMoods() {
    for (const Animation& animation : m_skeletonAnimation->Data().Animations()) {
        const std::vector<std::string> parts = Split(animation.name, '_');
        // "mood_dressUp_1" is a dress-up mood, "mood_happy" a plain one, and "move_idle3" is
        // passed over.
        if (parts.front() != "mood") continue;
        (parts.size() > 1 && parts[1] == "dressUp" ? m_dressupMoodAnimations : m_moodAnimations).push_back(&animation);
    }
}

void CarouselCharacter::OnLateFrame() {
    // The ring turns its children with it; restoring the first rotation keeps the animal facing
    // the same way as it is carried round.
    GetObject().SetRotation(m_originalOrientation);
    if (changeSkin) ShowOutfit();
    if (m_state == CarouselCharacterState::STATE_UNLOCKING) FollowUnlocking();
    m_skeletonAnimation->fillPhase = IsLocked() ? LOCKED_DARKNESS : 0;
}

void CarouselCharacter::SetFocus(bool inFocus) {
    m_isInFocus = inFocus;
    if (m_lock) m_lock->SetFocus(inFocus);
}

// Dressing

void CarouselCharacter::Choose(CategoryIds category, int id) {
    if (IsLocked()) {
        m_wearAudioSource->Play(m_lockedSound);
        if (m_lock) m_lock->PlayCantUnlock();
        return;
    }
    // NO_ARTICLE passes, as it takes the article off: with 4 articles, -1 to 3 are accepted.
    if (id < NO_ARTICLE || id >= m_apparel.ArticleCount(category)) return;

    const bool putsOn = id != NO_ARTICLE;
    // Putting on a shirt takes off the dress, and the reverse. Taking one off leaves the other
    // alone.
    if (const auto excluded = CategoryOf(category).excludes; excluded && putsOn)
        m_apparel.Choose(*excluded, NO_ARTICLE);
    m_apparel.Choose(category, id);
    m_wearAudioSource->Play(putsOn ? m_wearSound : m_removeSound);
    // The last choice of a frame decides whether a mood may follow.
    m_playDressupMoodAnim = putsOn;
    changeSkin = true;
}

void CarouselCharacter::ShowOutfit() {
    changeSkin = false;
    m_apparel.Apply();
    // Saved before the return below, so that taking something off is kept as well.
    Save();
    if (!m_playDressupMoodAnim) return;
    OnDressed.Raise();
    if (Random::Value() > DRESSUP_MOOD_CHANCE) PlayDressupMood();
}

void CarouselCharacter::Save() const {
    m_apparel.Record().Store(Name());
    ombrelo::SavedData::Save();
}

// Buying

void CarouselCharacter::OnTap() {
    if (!m_isInFocus) return;
    if (m_state == CarouselCharacterState::STATE_ENABLED) {
        PlayMood();
    } else if (m_state == CarouselCharacterState::STATE_LOCKED && m_lock) {
        m_state = CarouselCharacterState::STATE_UNLOCKING;
        m_lock->TryUnlock();
    }
}

void CarouselCharacter::FollowUnlocking() {
    // While the lock reports neither outcome, the state stays UNLOCKING and the next frame asks
    // again.
    if (m_lock->IsUnlocked()) {
        m_state = CarouselCharacterState::STATE_ENABLED;
        Purchases::Save(Purchases::AnimalButton(Name()));
        PlayDressupMood();
    } else if (m_lock->IsLocked()) {
        m_state = CarouselCharacterState::STATE_LOCKED;
    }
}

// Moods

void CarouselCharacter::PlayMood() {
    if (m_moodAnimations.empty()) return;
    const std::size_t mood = RandomIndex(m_moodAnimations);
    // Sounds are matched to moods by index, and only if there are as many of each; otherwise the
    // mood plays silently.
    if (m_moodAnimationSounds.size() == m_moodAnimations.size())
        m_dressupMoodAnimSoundSource->Play(m_moodAnimationSounds[mood]);
    m_skeletonAnimation->Play(*m_moodAnimations[mood], {.track = MOOD_TRACK});
}

void CarouselCharacter::PlayDressupMood() {
    if (m_dressupMoodAnimations.empty()) return;
    const std::size_t mood = RandomIndex(m_dressupMoodAnimations);
    // Here a shorter list will do: with 3 moods and 2 sounds, the third is silent.
    if (mood < m_dressupMoodAnimationSounds.size())
        m_dressupMoodAnimSoundSource->Play(m_dressupMoodAnimationSounds[mood]);
    m_skeletonAnimation->Play(*m_dressupMoodAnimations[mood]);
    // This mood replaces the idle on its own track, so the idle has to be queued to come back.
    m_skeletonAnimation->Queue(IDLE_ANIMATION, {.loop = true});
}

}  // namespace game
