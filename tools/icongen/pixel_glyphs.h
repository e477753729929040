#pragma once

#include <array>
#include <string_view>

namespace korvel::icongen {

// At 16 pixels a character gets a cell of about 5 by 12 pixels, where any scaled brush
// outline dissolves into grey. These glyphs are set by hand on the pixel grid instead,
// one stroke a pixel wide, '#' for ink.
inline constexpr int kPixelGlyphWidth = 5;
inline constexpr int kPixelGlyphHeight = 12;

struct PixelGlyph {
  char32_t character;
  std::array<std::string_view, kPixelGlyphHeight> rows;
};

inline constexpr std::array kPixelGlyphs{
    PixelGlyph{U'子',
               {
                   "####.",
                   "...#.",
                   "..#..",
                   "..#..",
                   "#####",
                   "..#..",
                   "..#..",
                   "..#..",
                   "..#..",
                   "..#..",
                   "..#..",
                   ".##..",
               }},
    PixelGlyph{U'午',
               {
                   ".#...",
                   "####.",
                   "..#..",
                   "..#..",
                   "..#..",
                   "#####",
                   "..#..",
                   "..#..",
                   "..#..",
                   "..#..",
                   "..#..",
                   "..#..",
               }},
};

}  // namespace korvel::icongen
