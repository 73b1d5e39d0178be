// Base of every saved record. A record changes in memory and then calls Refresh, whose per-record
// OnRefresh says what saving means for it (for most: raise the save version and mark its file for the
// save writer). Records are plain values owned by their root record inside LocalSave.
#pragma once

class LocalSaveBase {
 public:
  LocalSaveBase() = default;
  LocalSaveBase(const LocalSaveBase&) = default;
  LocalSaveBase& operator=(const LocalSaveBase&) = default;
  virtual ~LocalSaveBase() = default;

  // The record's save step.
  void Refresh() { OnRefresh(); }

  // The base member every record writes after its own.
  template <class V>
  void Fields(V& v) {
    v("ForceRefresh", ForceRefresh);
  }

  // True when constructed; only the daily shop reads it (it refills everything while it is set).
  bool ForceRefresh = true;

 protected:
  virtual void OnRefresh() = 0;
};
