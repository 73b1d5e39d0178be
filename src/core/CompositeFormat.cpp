/*
 * Scans the format once from left to right, copying plain text and handing each item to its
 * argument's AppendFormatted. Text goes straight into the caller's string, so whatever was written
 * before a failure stays there. Items without a width are formatted in place; the others pass
 * through a temporary string to be measured for padding.
 */
#include "src/core/CompositeFormat.h"

bool CompositeFormat::Append(std::string& out, std::string_view format, const FormatArg* args, size_t count) {
  const size_t n = format.size();
  size_t i = 0;
  while (i < n) {
    char c = format[i];
    if (c == '}') {
      if (i + 1 < n && format[i + 1] == '}') {
        out.push_back('}');
        i += 2;
        continue;
      }
      // A single closing brace outside an item is malformed.
      return false;
    }
    if (c != '{') {
      out.push_back(c);
      ++i;
      continue;
    }
    if (i + 1 < n && format[i + 1] == '{') {
      out.push_back('{');
      i += 2;
      continue;
    }
    // A format item: index [, width] [: format] }
    ++i;
    while (i < n && format[i] == ' ') ++i;
    if (i >= n || format[i] < '0' || format[i] > '9') return false;
    size_t index = 0;
    while (i < n && format[i] >= '0' && format[i] <= '9') {
      index = index * 10 + static_cast<size_t>(format[i] - '0');
      // Stopping here, and likewise for the width below, keeps a long run of digits from
      // overflowing the number.
      if (index > 1000000) return false;
      ++i;
    }
    while (i < n && format[i] == ' ') ++i;
    int width = 0;
    bool leftAlign = false;
    if (i < n && format[i] == ',') {
      ++i;
      while (i < n && format[i] == ' ') ++i;
      if (i < n && format[i] == '-') {
        leftAlign = true;
        ++i;
      }
      if (i >= n || format[i] < '0' || format[i] > '9') return false;
      while (i < n && format[i] >= '0' && format[i] <= '9') {
        width = width * 10 + (format[i] - '0');
        if (width > 100000) return false;
        ++i;
      }
      while (i < n && format[i] == ' ') ++i;
    }
    std::string_view formatSpec;
    if (i < n && format[i] == ':') {
      size_t start = ++i;
      while (i < n && format[i] != '}') {
        if (format[i] == '{') return false;
        ++i;
      }
      formatSpec = format.substr(start, i - start);
    }
    if (i >= n || format[i] != '}') return false;
    ++i;
    if (index >= count) return false;
    // A width of 0 means no padding, the same as none given.
    if (width == 0) {
      if (!args[index].AppendFormatted(out, formatSpec)) return false;
      continue;
    }
    std::string item;
    if (!args[index].AppendFormatted(item, formatSpec)) return false;
    // "{0,5}" with "42" gets three blanks in front, "{0,-5}" three behind. Longer items are never
    // cut, and size() counts bytes, so a two-byte letter fills two places.
    size_t pad = item.size() < static_cast<size_t>(width) ? width - item.size() : 0;
    if (!leftAlign) out.append(pad, ' ');
    out += item;
    if (leftAlign) out.append(pad, ' ');
  }
  return true;
}
