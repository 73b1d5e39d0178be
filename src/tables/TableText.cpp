#include <algorithm>
#include <cstring>
#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/assets/Resources.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/culture/Culture.h"
#include "src/core/SdkManager.h"
#include "src/tables/ConfigDataTable.h"
#include "src/tables/TableLoadReport.h"
#include "src/tables/TableLooseFiles.h"

namespace {

// The packaged text asset of a resource path, found by the engine's asset store the way it finds text
// assets. Resolved once and read directly: a missing asset is the caller's information line, not an
// error of the store.
// A table ships as "<path>.txt": that file is read at once (an open that fails is the only extra
// call), and the store's search for other names is the way only when it is missing.
bool LoadPackagedText(const std::string& path, std::string& text) {
  if (engine::Paths::IsSafeRelative(path) && path.find('.') == std::string::npos) {
    const std::string base = engine::Files::Join(engine::Paths::ContentDir(), path);
    if (std::optional<std::string> bytes = engine::Files::ReadAll(base + ".txt")) {
      text = std::move(*bytes);
      return true;
    }
  }
  const std::optional<std::string> file = engine::Resources::FindFile(path, {"", ".txt", ".json", ".xml"});
  if (!file) return false;
  std::optional<std::string> bytes = engine::Files::ReadAll(*file);
  if (!bytes) return false;
  text = std::move(*bytes);
  return true;
}

// Sixteen bytes of a line: a bit per tab or line end ('\t', '\n', '\r') and one per backslash.
struct Chunk {
  unsigned breaks;
  unsigned escapes;
};
inline Chunk ScanChunk(const char* at) {
#if defined(__SSE2__)
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
  const __m128i breaks = _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\t')),
                                      _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n')),
                                                   _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r'))));
  return {static_cast<unsigned>(_mm_movemask_epi8(breaks)),
          static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\\'))))};
#else
  Chunk chunk{0, 0};
  for (unsigned i = 0; i < 16; ++i) {
    const char c = at[i];
    chunk.breaks |= static_cast<unsigned>(c == '\t' || c == '\n' || c == '\r') << i;
    chunk.escapes |= static_cast<unsigned>(c == '\\') << i;
  }
  return chunk;
#endif
}

bool HasPackagedText(const std::string& path) {
  return engine::Resources::FindFile(path, {"", ".txt", ".json", ".xml"}).has_value();
}

// A file that is not there fails its open: no separate look first. Within a load of all the tables the
// loose folder's listing answers, so that a table with no loose file costs no call at all here.
bool ReadFile(const std::string& fileName, std::string& text) {
  if (TableLooseFiles* loose = TableLooseFiles::Current()) {
    const size_t slash = fileName.rfind('/');
    if (slash != std::string::npos && !loose->Has(fileName.substr(0, slash), fileName.substr(slash + 1))) return false;
  }
  std::optional<std::string> bytes = engine::Files::ReadAll(fileName);
  if (!bytes) return false;
  text = std::move(*bytes);
  return true;
}

}  // namespace

namespace {
thread_local TableLooseFiles* t_loose = nullptr;
}  // namespace

TableLooseFiles::TableLooseFiles() : outer_(t_loose) { t_loose = this; }
TableLooseFiles::~TableLooseFiles() { t_loose = outer_; }
TableLooseFiles* TableLooseFiles::Current() { return t_loose; }

bool TableLooseFiles::Has(const std::string& folder, const std::string& name) {
  auto it = folders_.find(folder);
  if (it == folders_.end()) {
    const std::vector<std::string> names = engine::Files::List(folder);
    it = folders_.emplace(folder, std::set<std::string>(names.begin(), names.end())).first;
  }
  return it->second.count(name) != 0;
}

bool TableText::Read(const std::string& path, bool useAppDataPath, std::string& text) {
  // A loose file replaces the packaged table of the same name.
  const std::string fileName = useAppDataPath ? engine::Paths::DataDir() + "/" + path + ".txt" : path;
  if (ReadFile(fileName, text)) {
    if (useAppDataPath) TableLoadReport::LooseFile(path, fileName, HasPackagedText(path));
    return true;
  }
  return LoadPackagedText(path, text);
}

TableText::LineReader::LineReader(std::string_view text) : text_(text) {
  if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
  const void* found = pos_ < text_.size() ? std::memchr(text_.data() + pos_, '\r', text_.size() - pos_) : nullptr;
  carriage_ = found ? static_cast<size_t>(static_cast<const char*>(found) - text_.data()) : std::string_view::npos;
}

bool TableText::LineReader::Next(std::string_view& line) {
  if (pos_ >= text_.size()) return false;
  // memchr finds the next '\n' many bytes at a time; the next lone '\r' (old Mac line ends) is kept
  // from one line to the next, so ordinary text is scanned for it once.
  const char* begin = text_.data() + pos_;
  const size_t left = text_.size() - pos_;
  const void* newline = std::memchr(begin, '\n', left);
  const size_t lineLength = newline ? static_cast<size_t>(static_cast<const char*>(newline) - begin) : left;
  if (carriage_ != std::string_view::npos && carriage_ < pos_) {
    const void* found = std::memchr(begin, '\r', left);
    carriage_ = found ? static_cast<size_t>(static_cast<const char*>(found) - text_.data()) : std::string_view::npos;
  }
  size_t end = std::string_view::npos;
  if (carriage_ != std::string_view::npos && carriage_ < pos_ + lineLength) end = carriage_;
  else if (newline) end = pos_ + lineLength;
  if (end == std::string_view::npos) {
    line = text_.substr(pos_);
    pos_ = text_.size();
    return true;
  }
  line = text_.substr(pos_, end - pos_);
  pos_ = end + 1;
  if (text_[end] == '\r' && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
  return true;
}

bool TableText::LineReader::NextCells(std::vector<std::string_view>& cells, size_t& count, bool& escapes) {
  if (pos_ >= text_.size()) return false;
  count = 0;
  escapes = false;
  const char* const begin = text_.data();
  const char* const end = begin + text_.size();
  const char* cell = begin + pos_;
  // Sixteen bytes at a time; every tab or line end in them ends a cell, without reading them again.
  for (const char* at = cell;; at += 16) {
    const size_t left = static_cast<size_t>(end - at);
    Chunk chunk;
    if (left >= 16) {
      chunk = ScanChunk(at);
    } else {
      char last[16] = {};  // the text's last bytes; the zeros after them are no breaks
      std::memcpy(last, at, left);
      chunk = ScanChunk(last);
    }
    escapes = escapes || chunk.escapes != 0;
    // Room for every cell these bytes can end, and the last one.
    if (cells.size() < count + 17) cells.resize(std::max<size_t>(2 * cells.size(), count + 17));
    for (unsigned breaks = chunk.breaks; breaks != 0; breaks &= breaks - 1) {
      const char* const stop = at + __builtin_ctz(breaks);
      cells[count++] = std::string_view(cell, static_cast<size_t>(stop - cell));
      if (*stop != '\t') {
        pos_ = static_cast<size_t>(stop - begin) + 1;
        if (*stop == '\r' && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
        return true;
      }
      cell = stop + 1;
    }
    if (left <= 16) {
      cells[count++] = std::string_view(cell, static_cast<size_t>(end - cell));
      pos_ = text_.size();
      return true;
    }
  }
}

size_t TableText::CountLinesAfterHeader(std::string_view text) {
  // The number of '\n' in the text.
  size_t lines = 0;
  const char* at = text.data();
  const char* const end = at + text.size();
#if defined(__SSE2__)
  const __m128i newline = _mm_set1_epi8('\n');
  while (end - at >= 16) {
    // Up to 255 blocks are counted in byte lanes, then summed.
    __m128i counts = _mm_setzero_si128();
    for (int blocks = 0; blocks < 255 && end - at >= 16; ++blocks, at += 16) {
      const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
      counts = _mm_sub_epi8(counts, _mm_cmpeq_epi8(bytes, newline));
    }
    const __m128i sums = _mm_sad_epu8(counts, _mm_setzero_si128());
    lines += static_cast<size_t>(_mm_cvtsi128_si32(sums)) + static_cast<size_t>(_mm_extract_epi16(sums, 4));
  }
#endif
  for (; at < end; ++at) lines += *at == '\n';
  return lines;
}

void TableText::SplitCells(std::string_view line, std::vector<std::string_view>& cells) {
  cells.clear();
  size_t start = 0;
  while (true) {
    const size_t tab = line.find('\t', start);
    if (tab == std::string_view::npos) {
      cells.push_back(line.substr(start));
      return;
    }
    cells.push_back(line.substr(start, tab - start));
    start = tab + 1;
  }
}

void TableText::ReportNotFound(const std::string& path) { TableLoadReport::NotFound(path); }

void TableText::ReportLoaded(const std::string& path, std::string_view text, size_t rows) {
  TableLoadReport::Loaded(path, text, rows);
}

void TableText::ReportShortLine(const char* kind, const std::string& name, int line, size_t cells, size_t columns) {
  engine::Log::Error(std::string("Load ") + kind + " " + name + " line " + engine::Culture::ToString(line) + " error " +
                     engine::Culture::ToString(static_cast<uint64_t>(cells)) + "," +
                     engine::Culture::ToString(static_cast<uint64_t>(columns)));
}

void TableText::ReportBadCell(const std::string& name, int line) {
  engine::Log::Error("Load textasset " + name + " line " + engine::Culture::ToString(line) + " error");
}

void TableText::ReportMissingField(const std::string& fieldName) {
  SdkManager::Bugly_Report("ConfigDataTable", "Field [" + fieldName + "] not found");
}

void TableText::ReportIndexType(const std::string& fieldName) {
  SdkManager::Bugly_Report("ConfigDataTable", "Field [" + fieldName + "] is not of the key's type");
}

namespace {

template <typename TIndex>
void BuildIndex(TableIndexMap& indexes, const std::string& fieldName, size_t count, const TIndex* first,
                size_t stride) {
  TableIndexField<TIndex> index;
  index.keys.reserve(count);
  const char* key = reinterpret_cast<const char*>(first);
  for (size_t i = 0; i < count; ++i, key += stride) {
    const auto [at, fresh] = index.keys.try_emplace(*reinterpret_cast<const TIndex*>(key), TableKeyPositions{i, i, 1});
    if (fresh) continue;
    if (index.next.empty()) index.next.resize(count);
    index.next[at->second.last] = i;
    at->second.last = i;
    ++at->second.count;
  }
  indexes.insert_or_assign(fieldName, TableIndex(std::move(index)));
}

}  // namespace

void BuildTableIndex(TableIndexMap& indexes, const std::string& fieldName, size_t count, const int32_t* first,
                     size_t stride) {
  BuildIndex(indexes, fieldName, count, first, stride);
}

void BuildTableIndex(TableIndexMap& indexes, const std::string& fieldName, size_t count, const std::string* first,
                     size_t stride) {
  BuildIndex(indexes, fieldName, count, first, stride);
}
