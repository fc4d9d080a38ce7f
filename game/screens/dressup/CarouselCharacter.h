/// An animal on the dress-up ring: it is bought, dressed, and pleased about both.
#pragma once

#include "game/screens/animals/apparel/CharacterApparel.h"
#include "game/screens/dressup/CarouselDiamondLock.h"
#include "platform/scene/Template.h"

namespace game {

/// It goes by its object's name, and needs a skeleton and an audio source there.
class CarouselCharacter : public Component {
public:
    enum class CarouselCharacterState { STATE_LOCKED, STATE_UNLOCKING, STATE_ENABLED };

    /// When it has put an article on.
    Event<> OnDressed;

    /// For the purchase popup.
    SpriteId m_icon;
    AudioClip m_wearSound;
    AudioClip m_removeSound;
    AudioClip m_lockedSound;
    /// In the order of the skeleton's animations.
    std::vector<AudioClip> m_dressupMoodAnimationSounds;
    std::vector<AudioClip> m_moodAnimationSounds;

    /// Moves it to `position` in the world, where it keeps facing as it does now, and puts its saved outfit on.
    void Initialize(Vec3 position, float angle, bool locked, const Template& lockTemplate);

    /// How far the ring is turned while it stands in front, in degrees.
    float Angle() const { return m_angle; }
    bool IsLocked() const { return m_state != CarouselCharacterState::STATE_ENABLED; }
    int WornArticle(CategoryIds category) const { return m_apparel.WornArticle(category); }

    /// `NO_ARTICLE` takes the category's article off. An id that the category does not have changes nothing.
    void Choose(CategoryIds category, int id);
    void ChooseBodySuit(int id) { Choose(CategoryIds::BODYSUITS, id); }
    void ChooseShirt(int id) { Choose(CategoryIds::SHIRTS, id); }
    void ChoosePants(int id) { Choose(CategoryIds::PANTS, id); }
    void ChooseDress(int id) { Choose(CategoryIds::DRESSES, id); }
    void ChooseHat(int id) { Choose(CategoryIds::HATS, id); }
    void ChooseGlasses(int id) { Choose(CategoryIds::GLASSES, id); }

    /// Only counts while it is in front.
    void OnTap();

    void AddToSpotlight() { SetFocus(true); }
    void RemoveFromSpotlight() { SetFocus(false); }

    /// Writes its outfit at once.
    void Save() const;

private:
    void OnLateFrame() override;

    void CollectMoods();
    void SetFocus(bool inFocus);
    void ShowOutfit();
    void FollowUnlocking();
    void PlayMood();
    void PlayDressupMood();

    CarouselCharacterState m_state = CarouselCharacterState::STATE_ENABLED;
    CharacterApparel m_apparel;
    Vec3 m_originalOrientation{};
    float m_angle = 0;
    bool m_isInFocus = false;
    bool changeSkin = false;             // the skeleton does not show the last choice yet
    bool m_playDressupMoodAnim = false;  // that choice put an article on

    Ref<SkeletonAnimation> m_skeletonAnimation;
    Ref<CarouselDiamondLock> m_lock;
    Ref<AudioSource> m_wearAudioSource;
    Ref<AudioSource> m_dressupMoodAnimSoundSource;
    std::vector<const Animation*> m_dressupMoodAnimations;
    std::vector<const Animation*> m_moodAnimations;
};

}  // namespace game
