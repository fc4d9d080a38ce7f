/// The released games of the catalogue as cards in a grid, which starts with two rows when it is long.
#pragma once

#include "platform/ui/Elements.h"
#include "sdk/club/catalogue/SubscriptionGameData.h"
#include "sdk/club/kit/ToggleHeight.h"

namespace ombrelo {

/// One card: the game's icon, title and subtitle in its colours, and a mark for what is new.
class SubscriptionGameButtonView : public engine::Component {
public:
    std::shared_ptr<SubscriptionGameData> Data;
    engine::Ref<engine::Image> heroImage;  // the icon; keeps its own picture until the game's has come
    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::Label> labelText;
    engine::Ref<engine::Label> descriptionText;
    engine::Ref<engine::Image> buttonImage;
    engine::Ref<engine::Object> newIndicator;
    engine::Ref<engine::Button> button;

    void Setup(std::shared_ptr<SubscriptionGameData> game);

    /// Loads what the detail screen shows first, and opens it.
    void OnButtonClick();

private:
    void OnDestroy() override;
};

class ShowMoreLessButtonView;

class ReleasedSubscriptionGameButtonController : public engine::Component {
public:
    /// Makes one card below the grid.
    std::function<SubscriptionGameButtonView&(engine::Object& grid)> cardTemplate;
    engine::Ref<engine::GridLayoutGroup> grid;
    engine::Ref<club::ToggleHeight> toggleHeight;
    engine::Ref<ShowMoreLessButtonView> showMoreLess;
    engine::Ref<engine::Object> section;  // hidden while there is no released game
    engine::Refs<SubscriptionGameButtonView> buttonViews;

    /// Two rows.
    int GetAlwaysActiveButtonCount() const;

private:
    void OnCreate() override { Setup(); }
    void OnEnable() override;
    void OnDisable() override;

    void Setup();
    void ShowCards(bool all);
};

/// Shows "show more" while the grid is short and "show less" while it is long, and keeps the button in view as the
/// grid shrinks.
class ShowMoreLessButtonView : public engine::Component {
public:
    engine::Ref<engine::ScrollView> scrollRect;
    engine::Ref<club::ToggleHeight> toggleHeight;
    engine::Ref<engine::Object> showMoreGroup;
    engine::Ref<engine::Object> showLessGroup;
    bool wasExpanded = false;

    /// After the grid's heights are known.
    void Listen();

private:
    void OnEnable() override;
    void OnExpandStarted(bool expanded);
    void Refresh();

    engine::TweenId m_scrollID = 0;
};

}  // namespace ombrelo
