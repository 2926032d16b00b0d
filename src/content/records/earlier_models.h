/*
 * Plain value types that nest from whole lists down to one text per language. ContentsList,
 * MainList and MasterList have no key table in earlier_models.cpp; for the others, a member added
 * here reaches the JSON only once it is added to that table too.
 */
#pragma once

#include <string>
#include <vector>

// An earlier layout of the catalogue, which no screen reads.
namespace content::models {

struct localizedString {
  std::string language;
  std::string text;
};

struct Contents {
  std::string id;
  // Numbers and flags carry initializers because a plain local variable of this type would
  // otherwise hold indeterminate values.
  float version = 0;
  std::string svg_url;
  std::string thumbnail_url;
  bool is_free = false;
  bool is_new = false;
};

struct ContentsList {
  std::vector<Contents> contents_list;
};

struct PanelData {
  std::string type;
  std::string data_id;
};

struct Collection {
  std::string id;
  std::vector<localizedString> title;
  std::string type;
  int contents_count = 0;
  std::vector<std::string> contents_list;
};

struct Banner {
  std::string id;
  std::vector<localizedString> title;
  std::vector<localizedString> image_phone_url;
  std::vector<localizedString> image_pad_url;
  std::string on_click;
};

struct MainList {
  std::string user_target;
  std::vector<PanelData> pannel_sort;
  std::vector<Collection> target_collection_list;
  std::vector<Banner> target_banner_list;
};

struct Meta {
  std::string data_url;
  float version = 0;
  std::string checksum;
};

struct MasterList {
  Meta contents_list;
  Meta category_list;
  Meta main_list;
};

}  // namespace content::models
