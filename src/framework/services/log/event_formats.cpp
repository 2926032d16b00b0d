#include "framework/services/log/event_formats.h"

#include "framework/services/json_values.h"

namespace framework {
namespace {

using OrderedJson = nlohmann::ordered_json;

void AddData(OrderedJson& object, const EventData& data) {
  for (const auto& [key, value] : data) {
    object.emplace(key, std::visit([](const auto& held) { return OrderedJson(held); }, value));
  }
}

std::optional<EventData> ReadData(const OrderedJson& stored) {
  if (stored.is_null()) return std::nullopt;
  EventData data;
  for (const auto& [key, value] : stored.get_ref<const OrderedJson::object_t&>()) {
    if (value.is_number_integer()) {
      data.emplace_back(key, value.get<std::int64_t>());
    } else {
      data.emplace_back(key, value.get<std::string>());
    }
  }
  return data;
}

}  // namespace

std::string BatchBody(const EventLogHeader& header, const EventLogList& events) {
  OrderedJson batch{{"cms_id", header.cms_id},   {"lang", header.lang},
                    {"country", header.country}, {"timezone", header.timezone},
                    {"os", header.os},           {"os_ver", header.os_ver},
                    {"id", header.id},           {"device", header.device},
                    {"app_ver", header.app_ver}, {"app_id", header.app_id},
                    {"variant", header.variant}, {"log", OrderedJson::array()}};
  for (const ObEventLog& event : events) {
    OrderedJson entry{{"event", event.name}, {"time", event.time}};
    if (event.data) AddData(entry, *event.data);
    batch["log"].push_back(std::move(entry));
  }
  return "data=" + IndentedText(batch);
}

std::string WriteFailedEvents(const EventLogList& events) {
  auto entries = OrderedJson::array();
  for (const ObEventLog& event : events) {
    OrderedJson data = event.data ? OrderedJson::object() : OrderedJson();
    if (event.data) AddData(data, *event.data);
    entries.push_back({{"name", event.name}, {"time", event.time}, {"data", std::move(data)}});
  }
  return IndentedText({{"failed_event", std::move(entries)}});
}

std::optional<EventLogList> ReadFailedEvents(std::string_view text) {
  // Keeping keys in order copies values while parsing, which text of any depth would not survive.
  if (!IsJsonObject(text)) return std::nullopt;
  try {
    const auto file = OrderedJson::parse(text);
    EventLogList events;
    for (const auto& entry : file.at("failed_event").get_ref<const OrderedJson::array_t&>()) {
      ObEventLog& event = events.emplace_back(entry.at("name").get<std::string>(),
                                              ReadData(entry.value("data", OrderedJson())));
      event.time = entry.at("time").get<std::string>();
    }
    return events;
  } catch (const OrderedJson::exception&) {
    return std::nullopt;
  }
}

}  // namespace framework
