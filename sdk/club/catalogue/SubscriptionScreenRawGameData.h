/// One game of the catalogue, as the club configuration lists it.
#pragma once

#include <string>

namespace ombrelo {

struct SubscriptionScreenRawGameData {
    std::string popup_title;
    std::string popup_subtitle;
    std::string card_title;
    std::string card_subtitle;
    std::string description;
    std::string store_url;
    bool display_new_notification = false;
    std::string card_color_light;  // the three colours are "#RRGGBB" or "#RRGGBBAA"
    std::string card_color_dark;
    std::string popup_color;
    std::string card_icon_url;
    std::string main_image_url;
    std::string video_url;
    std::string thumbnail_url;
    std::string promo_image_url;
    bool coming_soon = false;
    std::string special_image_url;
    std::string special_description;

    /// One line for each field, its key, ": " and its value, as the logs show an entry.
    std::string ToString() const;

    void Fields(auto& f) {
        f("popup_title", popup_title);
        f("popup_subtitle", popup_subtitle);
        f("card_title", card_title);
        f("card_subtitle", card_subtitle);
        f("description", description);
        f("store_url", store_url);
        f("display_new_notification", display_new_notification);
        f("card_color_light", card_color_light);
        f("card_color_dark", card_color_dark);
        f("popup_color", popup_color);
        f("card_icon_url", card_icon_url);
        f("main_image_url", main_image_url);
        f("video_url", video_url);
        f("thumbnail_url", thumbnail_url);
        f("promo_image_url", promo_image_url);
        f("coming_soon", coming_soon);
        f("special_image_url", special_image_url);
        f("special_description", special_description);
    }
};

}  // namespace ombrelo
