// A silent mono 16-bit WAV of the given length, for the audio tests' sound files.
#pragma once
#include <cstdint>
#include <string>

inline std::string SilentWav(int frequency, float seconds) {
  const uint32_t dataBytes = static_cast<uint32_t>(frequency * seconds) * 2;
  std::string w;
  auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) w += static_cast<char>((v >> (8 * i)) & 0xFF); };
  auto u16 = [&](uint16_t v) { for (int i = 0; i < 2; ++i) w += static_cast<char>((v >> (8 * i)) & 0xFF); };
  w += "RIFF";
  u32(36 + dataBytes);
  w += "WAVEfmt ";
  u32(16);
  u16(1);
  u16(1);
  u32(static_cast<uint32_t>(frequency));
  u32(static_cast<uint32_t>(frequency) * 2);
  u16(2);
  u16(16);
  w += "data";
  u32(dataBytes);
  w.append(dataBytes, '\0');
  return w;
}
