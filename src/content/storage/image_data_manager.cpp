/*
 * Copies a page's id, thumbnail and flags from the older records into the fields. SetContent does
 * not touch is_daily, and SetCategoryContent does not touch badge.
 */
#include "content/storage/image_data_manager.h"

namespace content {

void ImageDataManager::SetContent(const older::Contents& content) {
  id = content.id;
  thumbnail = content.thumbnail;
  is_free = content.is_free;
  is_new = content.is_new;
  badge = content.badge;
}

void ImageDataManager::SetCategoryContent(const older::ObCategoryContent& categoryContent) {
  id = categoryContent.id;
  thumbnail = categoryContent.thumbnail;
  is_free = categoryContent.is_free;
  is_new = categoryContent.is_new;
  is_daily = categoryContent.is_daily;
}

void ImageDataManager::ResetTheData() {
  mandala = false;
  mandalaReset = false;
  fileName.clear();
  // A reset page counts as free, while a newly made object starts with false.
  is_free = true;
  is_new = false;
  id.clear();
  thumbnail.clear();
}

}  // namespace content
