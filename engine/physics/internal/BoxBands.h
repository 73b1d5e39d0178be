// Boxes on the ground plane sorted along x, cut again into bands along y, so that a short query in a
// crowd walks the boxes of its own few bands and not the whole x strip of the room. It answers exactly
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
  // Band height in world units: about a crowd member's size, twice a bullet's frame of flight.
  static constexpr float kBand = 2.0f;
  // The most bands made, however far apart the boxes stand; the last takes the rest.
  static constexpr int32_t kMostBands = 512;

  // B has lowerX, lowerY, upperX, upperY; boxes are sorted by lowerX and none is wider than width.
  template <typename B>
  void Build(const std::vector<B>& boxes, float width) {
    width_ = width;
    tall_.clear();
    members_.clear();
    start_.clear();
    height_ = 0.0f;
    float lowest = 0.0f, highest = 0.0f;
    bool any = false;
    for (const B& b : boxes) {
      if (Tall(b)) continue;
      height_ = std::max(height_, b.upperY - b.lowerY);
      lowest = any ? std::min(lowest, b.lowerY) : b.lowerY;
      highest = any ? std::max(highest, b.lowerY) : b.lowerY;
      any = true;
    }
    origin_ = lowest;
    count_ = any ? static_cast<int32_t>(std::min<float>((highest - lowest) / kBand, kMostBands - 1)) + 1 : 0;
    // Counting sort by band: each band keeps the list's order, and so its order along x.
    start_.assign(static_cast<size_t>(count_) + 1, 0);
    for (const B& b : boxes) {
      if (!Tall(b)) ++start_[static_cast<size_t>(BandOf(b.lowerY)) + 1];
    }
    for (int32_t i = 0; i < count_; ++i) start_[i + 1] += start_[i];
    members_.resize(start_[count_]);
    fill_.assign(start_.begin(), start_.end() - 1);
    for (uint32_t i = 0; i < boxes.size(); ++i) {
      const B& b = boxes[i];
      if (Tall(b)) {
        tall_.push_back(i);
      } else {
        members_[fill_[BandOf(b.lowerY)]++] = i;
      }
    }
  }

  // Calls take(index) for each box of the list that meets the query box, in the list's order.
  template <typename B, typename F>
  void Meeting(const std::vector<B>& boxes, float lowerX, float lowerY, float upperX, float upperY, F&& take) {
    found_.clear();
    int32_t lists = 0;
    const float from = lowerX - width_;
    auto walk = [&](const uint32_t* first, const uint32_t* last) {
      const uint32_t* it =
          std::lower_bound(first, last, from, [&boxes](uint32_t i, float x) { return boxes[i].lowerX < x; });
      const size_t before = found_.size();
      for (; it != last && boxes[*it].lowerX <= upperX; ++it) {
        const B& b = boxes[*it];
        if (b.upperX >= lowerX && b.lowerY <= upperY && b.upperY >= lowerY) found_.push_back(*it);
      }
      if (found_.size() != before) ++lists;
    };
    walk(tall_.data(), tall_.data() + tall_.size());
    if (count_ > 0 && lowerY - height_ <= upperY) {
      // A box of the bands meeting the query starts at most the tallest one's height below it.
      const int32_t first = BandOf(lowerY - height_), last = BandOf(upperY);
      for (int32_t band = first; band <= last; ++band) walk(members_.data() + start_[band], members_.data() + start_[band + 1]);
    }
    if (lists > 1) std::sort(found_.begin(), found_.end());
    for (uint32_t i : found_) take(i);
  }

 private:
  // Boxes taller than a band (walls along y), and any box whose numbers cannot be banded, are walked
  // with every query.
  template <typename B>
  static bool Tall(const B& b) {
    return !(b.upperY - b.lowerY <= kBand) || !std::isfinite(b.lowerY) || !std::isfinite(b.upperY);
  }
  int32_t BandOf(float y) const {
    const float band = (y - origin_) / kBand;
    if (!(band >= 0.0f)) return 0;
    if (band >= static_cast<float>(count_ - 1)) return count_ - 1;
    return static_cast<int32_t>(band);
  }

  float width_ = 0.0f;   // the widest box
  float height_ = 0.0f;  // the tallest box of the bands
  float origin_ = 0.0f;  // the lowest box's lower y: band 0 starts there
  int32_t count_ = 0;
  std::vector<uint32_t> start_;    // by band, its first member; one more at the end
  std::vector<uint32_t> members_;  // indices into the list, by band, each band in the list's order
  std::vector<uint32_t> tall_;     // indices of the tall boxes, in the list's order
  std::vector<uint32_t> fill_;
  std::vector<uint32_t> found_;
};

}  // namespace engine::detail
