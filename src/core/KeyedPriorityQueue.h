// A binary min-heap with lookup by key: the queue behind the timer services (timers keyed by id, ordered
// by due time). Nodes are kept for reuse, so a repeating timer does not allocate. Elements with equal
// priority leave in heap order, not in insertion order. Enqueueing a key twice and reading an empty queue
// raise std::invalid_argument / std::out_of_range (the timer services never do either).
#pragma once
#include <functional>
#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "engine/base/Event.h"

template <typename K, typename V, typename P>
class KeyedPriorityQueue {
 public:
  struct Node {
    K key{};
    V value{};
    P priority{};
    size_t index = 0;
  };

  KeyedPriorityQueue() { mHeap.push_back(nullptr); }
  KeyedPriorityQueue(const KeyedPriorityQueue&) = delete;
  KeyedPriorityQueue& operator=(const KeyedPriorityQueue&) = delete;

  // Raised with (queue, old head value, new head value) when the head changes by an enqueue or a removal;
  // the empty value V{} stands for "no head".
  engine::Event<KeyedPriorityQueue*, const V&, const V&> onHeadChanged;

  void Enqueue(const K& key, const V& value, const P& priority) {
    if (mDict.count(key)) throw std::invalid_argument("An element with the same key already exists in the KeyedPriorityQueue");
    V oldHead = mCount > 0 ? mHeap[1]->value : V{};
    ++mCount;
    if (mCount >= mHeap.size()) {
      mStore.push_back(std::make_unique<Node>());
      mHeap.push_back(mStore.back().get());
    }
    Node* node = mHeap[mCount];
    node->key = key;
    node->value = value;
    node->priority = priority;
    size_t pos = mCount;
    while (pos > 1 && Less(node->priority, mHeap[pos / 2]->priority)) {
      mHeap[pos] = mHeap[pos / 2];
      mHeap[pos]->index = pos;
      pos /= 2;
    }
    mHeap[pos] = node;
    node->index = pos;
    mDict[key] = node;
    if (pos == 1) onHeadChanged.Invoke(this, oldHead, node->value);
  }

  V Dequeue() {
    K key;
    P priority;
    return Dequeue(key, priority);
  }
  V Dequeue(K& key, P& priority) {
    if (mCount == 0) throw std::out_of_range("Empty Queue");
    Node* head = mHeap[1];
    V value = head->value;
    key = head->key;
    priority = head->priority;
    Swap(1, mCount);
    --mCount;
    mDict.erase(head->key);
    SiftDown(1);
    Clean(head);
    return value;
  }

  const V& Peek() const {
    if (mCount == 0) throw std::out_of_range("Empty Queue");
    return mHeap[1]->value;
  }
  const V& Peek(K& key, P& priority) const {
    if (mCount == 0) throw std::out_of_range("Empty Queue");
    key = mHeap[1]->key;
    priority = mHeap[1]->priority;
    return mHeap[1]->value;
  }

  bool RemoveFromQueue(const K& key) {
    if (mCount == 0) return false;
    auto it = mDict.find(key);
    if (it == mDict.end()) return false;
    Node* node = it->second;
    mDict.erase(it);
    size_t pos = node->index;
    bool wasHead = pos == 1;
    V removed = node->value;
    Swap(pos, mCount);
    --mCount;
    if (pos <= mCount) {
      SiftDown(pos);
      SiftUp(pos);
    }
    if (wasHead) onHeadChanged.Invoke(this, removed, mCount > 0 ? mHeap[1]->value : V{});
    Clean(node);
    return true;
  }

  bool TryGetItem(const K& key, V& value) const {
    P priority;
    return TryGetItem(key, value, priority);
  }
  bool TryGetItem(const K& key, V& value, P& priority) const {
    auto it = mDict.find(key);
    if (it == mDict.end()) {
      value = V{};
      priority = P{};
      return false;
    }
    value = it->second->value;
    priority = it->second->priority;
    return true;
  }

  bool Contains(const K& key) const { return mDict.count(key) > 0; }
  size_t Count() const { return mCount; }

  void Clear() {
    mHeap.resize(1);
    mStore.clear();
    mDict.clear();
    mCount = 0;
  }

 private:
  bool Less(const P& a, const P& b) const { return mComparer(a, b); }

  void Swap(size_t a, size_t b) {
    Node* t = mHeap[a];
    mHeap[a] = mHeap[b];
    mHeap[b] = t;
    mHeap[a]->index = a;
    mHeap[b]->index = b;
  }

  void SiftDown(size_t i) {
    while (true) {
      size_t pick = i;
      size_t left = 2 * i, right = 2 * i + 1;
      if (left <= mCount && Less(mHeap[left]->priority, mHeap[pick]->priority)) pick = left;
      if (right <= mCount && Less(mHeap[right]->priority, mHeap[pick]->priority)) pick = right;
      if (pick == i) return;
      Swap(i, pick);
      i = pick;
    }
  }

  void SiftUp(size_t i) {
    while (i > 1 && Less(mHeap[i]->priority, mHeap[i / 2]->priority)) {
      Swap(i, i / 2);
      i /= 2;
    }
  }

  static void Clean(Node* node) {
    node->key = K{};
    node->value = V{};
    node->priority = P{};
  }

  std::less<P> mComparer;    // the natural ascending order of the priorities
  std::vector<Node*> mHeap;  // position 0 unused; 1..mCount the heap; beyond, kept nodes
  std::vector<std::unique_ptr<Node>> mStore;
  std::unordered_map<K, Node*> mDict;
  size_t mCount = 0;
};
