#pragma once

#include <array>
#include <cstddef>
#include <iterator>

#include "form/controls.h"

// The translators' tools find the texts to translate by this marker; it
// changes nothing, so this layer needs no toolkit for it.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

// The window is a column of bands, one for each section or pair of
// sections that share a line of messages, from top to bottom. A control's
// place is given within its band; the band's top follows from the bands
// above it, so a band that grows or is inserted moves no other control.
namespace numlark {

namespace controls {

struct Rect {
  int left;
  int top;
  int width;
  int height;
};
struct Point {
  int left;
  int top;
};

enum class Band { MixedNumber, Factors, DecimalNumber, MultipleDivisor, Arithmetic };

}  // namespace controls

// Each band ends in its line of messages: a section's failure or why its
// answers wait, across the section, starting empty.
struct BandMessageLines {
  MessageLineControl mixedRowMessage;
  MessageLineControl factorsMessage;
  MessageLineControl decimalRowMessage;
  MessageLineControl multipleDivisorMessage;
  MessageLineControl arithmeticMessage;
};

namespace controls {

// A screen reader says what a message line says; its role names whose line
// it is.
struct MessageLineEntry {
  const char* name;
  MessageLineControl BandMessageLines::*line;
  Point place;
  const char* role;
};

// A message line is one line of the window's font, and the lowest control
// of its band: below it the band ends.
inline constexpr int kMessageLineHeight = 16;
inline constexpr int kBelowMessageLine = 2;

// A band opens with a separator line across the window (the panel of that
// name) and ends with its message line.
struct BandEntry {
  Band band;
  const char* separator;
  MessageLineEntry messageLine;  // placed within the band
};

inline constexpr BandEntry kBands[] = {
    {Band::MixedNumber, "Panel11", {"MixedNumberMessage", &BandMessageLines::mixedRowMessage, {34, 120}, QT_TRANSLATE_NOOP("Numlark", "message of the mixed number row")}},
    {Band::Factors, "Panel6", {"FactorsMessage", &BandMessageLines::factorsMessage, {34, 80}, QT_TRANSLATE_NOOP("Numlark", "message of the factors")}},
    {Band::DecimalNumber, "Panel7", {"DecimalNumberMessage", &BandMessageLines::decimalRowMessage, {34, 112}, QT_TRANSLATE_NOOP("Numlark", "message of the decimal number row")}},
    {Band::MultipleDivisor, "Panel8", {"MultipleDivisorMessage", &BandMessageLines::multipleDivisorMessage, {34, 80}, QT_TRANSLATE_NOOP("Numlark", "message of the common multiple and divisor")}},
    {Band::Arithmetic, "Panel9", {"ArithmeticMessage", &BandMessageLines::arithmeticMessage, {34, 128}, QT_TRANSLATE_NOOP("Numlark", "message of the arithmetic row")}},
};

constexpr bool InBandOrder() {
  for (std::size_t i = 0; i < std::size(kBands); ++i)
    if (kBands[i].band != static_cast<Band>(i)) return false;
  return true;
}
static_assert(InBandOrder(), "one band entry for each band, in the order of the enum");

constexpr const BandEntry& BandOf(Band band) { return kBands[static_cast<std::size_t>(band)]; }
constexpr int BandHeight(Band band) { return BandOf(band).messageLine.place.top + kMessageLineHeight + kBelowMessageLine; }
constexpr int BandTop(Band band) {
  int top = 0;
  for (std::size_t i = 0; i < static_cast<std::size_t>(band); ++i) top += BandHeight(static_cast<Band>(i));
  return top;
}
inline constexpr int kBandsBottom = [] {
  int bottom = 0;
  for (const BandEntry& entry : kBands) bottom += BandHeight(entry.band);
  return bottom;
}();

// A place within a band, as a place of the client area.
constexpr Rect InBand(Band band, Rect place) { return {place.left, BandTop(band) + place.top, place.width, place.height}; }
constexpr Point InBand(Band band, Point place) { return {place.left, BandTop(band) + place.top}; }

// The separator across the top of every band.
inline constexpr Rect kSeparatorPlace{10, 0, 865, 9};

}  // namespace controls
}  // namespace numlark
