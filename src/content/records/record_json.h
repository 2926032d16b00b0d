#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace content {

// The JSON form of the records of this folder. Any thread may use it.
template <class Record>
struct RecordJson {
  // A key that is missing or null leaves its field at the default, and an unknown one is ignored. None for
  // text that is no JSON object or holds a value of the wrong type.
  [[nodiscard]] static std::optional<Record> Parse(std::string_view text);

  // Both write the keys in the order of the fields.
  [[nodiscard]] static std::string Compact(const Record& record);
  [[nodiscard]] static std::string Indented(const Record& record);
};

// A record's text form.
template <class Record>
[[nodiscard]] std::string ToString(const Record& record) {
  return RecordJson<Record>::Indented(record);
}

}  // namespace content
