/// The games of the sample catalogue. The services list them, and the catalogue baker draws their pictures.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tools {

// The table fills this by position, so a new member belongs at the end, or each row must change
// with it. The array's length is written out: a row too many does not compile, while one too few
// leaves a last entry whose texts are null pointers.
struct SampleGame {
    const char* title;
    const char* subtitle;
    const char* description;
    const char* subject;        // the furniture whose picture stands for the game
    // Each row must give both, since one left out would be a null pointer. SampleAppList does not
    // use them or the subject.
    const char* companions[2];  // two more, smaller
    // Red, green and blue in two hexadecimal digits each: 0xdff4ec goes out as "#dff4ec". A value
    // above 0xffffff would give more than six digits.
    std::uint32_t light;        // the card's colour
    std::uint32_t dark;         // its text's
    std::uint32_t popup;        // the detail screen's
    // The flags stand last and may be left off from the end. A row that ends in "false, true" is
    // out and new, "true" alone is still to come, and "false, false, true" is special.
    bool comingSoon = false;
    bool isNew = false;
    // Read only for a game that is not still to come; SampleAppList ignores it otherwise.
    bool special = false;  // a special picture in place of the video
};

// clang-format off
constexpr std::array<SampleGame, 13> SAMPLE_GAMES{{
    {"Slide Park", "Whee, down we go!", "Build a playground of slides and ladders, then watch the little ones zoom down and laugh.",
     "Slide", {"OneWheel", "Trampoline"}, 0xdff4ec, 0x1c6f5a, 0xe9f8f2, false, true},
    {"Starry Night", "Look up at the sky", "Point the telescope at the sky and find comets, planets and a sleepy moon. Every star has a sound.",
     "Telescope", {"Lamp", "Bed"}, 0xe4e0fb, 0x4b3a99, 0xeeebfd, false, true},
    {"Dino Bounce", "Hop, hop, roar!", "A friendly dinosaur on a spring bounces to the music. Tap to make it jump higher.",
     "Dino", {"Drums", "Radio"}, 0xe2f4d2, 0x3f7a22, 0xedf8e3},
    {"Pop Corner", "A snack for everyone", "Make popcorn, share it out, and see who wants the most. Counting made tasty.",
     "PopCorn", {"KitchenSet", "Sofa"}, 0xfdf0d5, 0x8a5a12, 0xfdf5e4, false, false, true},
    {"Little Band", "Play along", "Drums, radio and a tambourine: make up a song with the animals and play it back.",
     "Drums", {"Radio", "Spotlight"}, 0xfde6e6, 0x9c2d3d, 0xfdeeee},
    {"Bath Time", "Splash and bubbles", "Fill the tub, add the bubbles and give every animal a good scrub before bed.",
     "Bathtub", {"Bed", "Lamp"}, 0xe1f3fb, 0x1f6a8a, 0xebf7fc},
    {"Paint Studio", "Colours everywhere", "An easel, a brush and all the colours of the rainbow. Paint a picture and hang it on the wall.",
     "Easel", {"Lamp", "Sofa"}, 0xfbe7f2, 0x8e2f68, 0xfcf0f6},
    {"Cosy Kitchen", "Cook with friends", "Stir the soup, bake the bread and set the table. Everyone gets a bowl.",
     "KitchenSet", {"PopCorn", "Radio"}, 0xf6ebd9, 0x6b4a2b, 0xfaf3e7},
    {"Wheel Run", "Round and round", "Race in the big wheel and see how fast you can go. Rest on the sofa after.",
     "OneWheel", {"Slide", "Sofa"}, 0xdff1f7, 0x23607a, 0xeaf6fa},
    {"Sleepy Time", "Good night, little ones", "Switch off the lamp, tuck everyone in and listen to a quiet song.",
     "Bed", {"Lamp", "SwingChair"}, 0xe7e6f7, 0x3e3c80, 0xefeefa},
    {"Balloon Ride", "Up, up and away", "Float over the hills with a bunch of balloons. Coming soon.",
     "Baloons", {"SwingChair", "Telescope"}, 0xfdf0d5, 0x8a5a12, 0xfdf5e4, true},
    {"Swing Meadow", "A swing for every tree", "Swing higher and higher in a garden full of flowers. Coming soon.",
     "SwingChair", {"Trampoline", "Baloons"}, 0xe2f4d2, 0x3f7a22, 0xedf8e3, true},
    {"Spotlight Show", "Everyone on stage", "Put on a show with lights, music and a big bow at the end. Coming soon.",
     "Spotlight", {"Drums", "Radio"}, 0xe4e0fb, 0x4b3a99, 0xeeebfd, true},
}};
// clang-format on

/// The catalogue's files, as the baker names them and the services serve them.
inline std::string SampleFile(const char* kind, std::size_t game) {
    // Counts from one, as the store pages do, so SampleFile("icon", 0) is "icon_1.png". The result
    // must pass the check that ServeFile makes, so a kind may hold only letters, digits, "_", "-"
    // and ".", and must not begin with a dot.
    return std::string(kind) + '_' + std::to_string(game + 1) + ".png";
}

constexpr const char* SAMPLE_CLUB_VIDEO = "club.mp4";
// One film serves all the games that are out, so it has no number, unlike the pictures. The ending
// decides the content type it is served with.
constexpr const char* SAMPLE_GAME_VIDEO = "game.mp4";

}  // namespace tools
