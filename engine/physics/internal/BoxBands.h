// Boxes on the ground plane sorted along x, cut again into bands along y, so that a short query in a
// crowd walks the boxes of its own band and not the whole x strip of the room. It answers exactly
// what a walk of the whole sorted list answers, in the same order: the boxes that meet the query, by
// their place in the list. Only engine/physics's own files include this.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace engine::detail {

class BoxBands {
 public:
  // Band height in world units: a few crowd members tall, so that most short queries fall in one band.
  static constexpr float kBand = 4.0f;
  // The most bands made, however far apart the boxes stand; the last takes the rest.
  static constexpr int32_t kMostBands = 256;

  // B has lowerX, lowerY, upperX, upperY; boxes are sorted by lowerX and none is wider than width. A box
  // goes into every band it reaches, so that a query looks only at the bands it reaches itself.
  template <typename B>
  void Build(const std::vector<B>& boxes, float width) {
    width_ = width;
    // The bands cover the boxes' finite y values, from the lowest to the highest.
    float lowest = INFINITY, highest = -INFINITY;
    for (const B& b : boxes) {
      if (Never(b)) continue;
      for (const float y : {b.lowerY, b.upperY}) {
        if (!std::isfinite(y)) continue;
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
      }
    }
    origin_ = std::isfinite(lowest) ? lowest : 0.0f;
    const float span = std::isfinite(highest) ? highest - origin_ : 0.0f;
    count_ = static_cast<int32_t>(std::min<float>(std::max(span, 0.0f) / kBand, kMostBands - 1)) + 1;
    // Counting sort by band: each band keeps the list's order, and so its order along x.
    start_.assign(static_cast<size_t>(count_) + 1, 0);
    for (const B& b : boxes) {
      if (Never(b)) continue;
      for (int32_t band = FirstBand(b), last = LastBand(b); band <= last; ++band) ++start_[band + 1];
    }
    for (int32_t i = 0; i < count_; ++i) start_[i + 1] += start_[i];
    members_.resize(start_[count_]);
    fill_.assign(start_.begin(), start_.end() - 1);
    for (uint32_t i = 0; i < boxes.size(); ++i) {
      const B& b = boxes[i];
      if (Never(b)) continue;
      for (int32_t band = FirstBand(b), last = LastBand(b); band <= last; ++band)
        members_[fill_[band]++] = Member{b.lowerX, b.lowerY, b.upperX, b.upperY, i};
    }
  }

  // Calls take(index) for each box of the list that meets the query box, in the list's order.
  template <typename F>
  void Meeting(float lowerX, float lowerY, float upperX, float upperY, F&& take) {
    if (members_.empty()) return;
    const float from = lowerX - width_;
    // A box meeting the query reaches a y between the query's two (in either order).
    const int32_t first = BandOf(std::min(lowerY, upperY)), last = BandOf(std::max(lowerY, upperY));
    auto walk = [&](int32_t band, auto&& found) {
      const Member* base = members_.data();
      const Member* end = base + start_[band + 1];
      const Member* it = std::lower_bound(base + start_[band], end, from,
                                          [](const Member& m, float x) { return m.lowerX < x; });
      for (; it != end && it->lowerX <= upperX; ++it) {
        if (it->upperX >= lowerX && it->lowerY <= upperY && it->upperY >= lowerY) found(it->index);
      }
    };
    if (first == last) {
      walk(first, take);
      return;
    }
    // A box reaching over several of the bands is met in each: once, in the list's order.
    found_.clear();
    for (int32_t band = first; band <= last; ++band) walk(band, [this](uint32_t i) { found_.push_back(i); });
    std::sort(found_.begin(), found_.end());
    found_.erase(std::unique(found_.begin(), found_.end()), found_.end());
    for (uint32_t i : found_) take(i);
  }

 private:
  struct Member {
    float lowerX, lowerY, upperX, upperY;
    uint32_t index;  // in the list
  };
  // A box with a number that is not a number meets no query.
  template <typename B>
  static bool Never(const B& b) {
    return std::isnan(b.lowerX) || std::isnan(b.lowerY) || std::isnan(b.upperX) || std::isnan(b.upperY);
  }
  // The bands a box reaches, between its two y values in either order.
  template <typename B>
  int32_t FirstBand(const B& b) const {
    return BandOf(std::min(b.lowerY, b.upperY));
  }
  template <typename B>
  int32_t LastBand(const B& b) const {
    return BandOf(std::max(b.lowerY, b.upperY));
  }
  int32_t BandOf(float y) const {
    const float band = (y - origin_) / kBand;
    if (!(band >= 0.0f)) return 0;
    if (band >= static_cast<float>(count_ - 1)) return count_ - 1;
    return static_cast<int32_t>(band);
  }

  float width_ = 0.0f;   // the widest box
  float origin_ = 0.0f;  // the lowest lower y: band 0 starts there
  int32_t count_ = 1;
  std::vector<uint32_t> start_;   // by band, its first member; one more at the end
  std::vector<Member> members_;   // by band, each band in the list's order
  std::vector<uint32_t> fill_;
  std::vector<uint32_t> found_;
};

}  // namespace engine::detail
