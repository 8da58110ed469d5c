#pragma once

// Constants of the automation interface for character and paragraph effects, under their usual
// names.
namespace word {

// Font.EmphasisMark.
constexpr int wdEmphasisMarkNone = 0;
constexpr int wdEmphasisMarkOverSolidCircle = 1;
constexpr int wdEmphasisMarkOverComma = 2;
constexpr int wdEmphasisMarkOverWhiteCircle = 3;
constexpr int wdEmphasisMarkUnderSolidCircle = 4;

// Colour indexes (Range.HighlightColorIndex, Border.ColorIndex).
constexpr int wdAuto = 0;
constexpr int wdNoHighlight = 0;
constexpr int wdBlack = 1;
constexpr int wdBlue = 2;
constexpr int wdTurquoise = 3;
constexpr int wdBrightGreen = 4;
constexpr int wdPink = 5;
constexpr int wdRed = 6;
constexpr int wdYellow = 7;
constexpr int wdWhite = 8;
constexpr int wdDarkBlue = 9;
constexpr int wdTeal = 10;
constexpr int wdGreen = 11;
constexpr int wdViolet = 12;
constexpr int wdDarkRed = 13;
constexpr int wdDarkYellow = 14;
constexpr int wdGray50 = 15;
constexpr int wdGray25 = 16;

// Borders(i): the sides of a paragraph's or a character's border, and the line between
// paragraphs bordered alike.
constexpr int wdBorderTop = -1;
constexpr int wdBorderLeft = -2;
constexpr int wdBorderBottom = -3;
constexpr int wdBorderRight = -4;
constexpr int wdBorderHorizontal = -5;

// Border.LineStyle.
constexpr int wdLineStyleNone = 0;
constexpr int wdLineStyleSingle = 1;
constexpr int wdLineStyleDot = 2;
constexpr int wdLineStyleDashSmallGap = 3;
constexpr int wdLineStyleDashLargeGap = 4;
constexpr int wdLineStyleDashDot = 5;
constexpr int wdLineStyleDashDotDot = 6;
constexpr int wdLineStyleDouble = 7;
constexpr int wdLineStyleTriple = 8;
constexpr int wdLineStyleThinThickSmallGap = 9;
constexpr int wdLineStyleThickThinSmallGap = 10;
constexpr int wdLineStyleSingleWavy = 18;
constexpr int wdLineStyleDoubleWavy = 19;

// Border.LineWidth, in eighths of a point.
constexpr int wdLineWidth025pt = 2;
constexpr int wdLineWidth050pt = 4;
constexpr int wdLineWidth075pt = 6;
constexpr int wdLineWidth100pt = 8;
constexpr int wdLineWidth150pt = 12;
constexpr int wdLineWidth225pt = 18;
constexpr int wdLineWidth300pt = 24;
constexpr int wdLineWidth450pt = 36;
constexpr int wdLineWidth600pt = 48;

// Shading.Texture, in tenths of a percent for the shades.
constexpr int wdTextureNone = 0;
constexpr int wdTextureSolid = 1000;

}  // namespace word
