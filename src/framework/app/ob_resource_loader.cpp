#include "framework/app/ob_resource_loader.h"

#include "framework/app/language.h"

namespace framework {

using namespace engine;

std::string ObResourceLoader::CombineResourcePath(std::string_view fullPath, OptionalLanguage language) {
  return language ? VariantIn(Resources(), fullPath, *language) : std::string(fullPath);
}

std::string ObResourceLoader::VariantIn(const ResourceBundle& bundle, std::string_view path,
                                        SystemLanguage language) {
  const std::size_t nameStart = path.rfind('/') + 1;  // 0 when there is no folder.
  const auto variant = [&](std::string_view code) {
    return fmt::format("{}res-{}/{}", path.substr(0, nameStart), code, path.substr(nameStart));
  };
  const std::string candidate = variant(LanguageCode::GetCode(language));
  return bundle.Exists(candidate) ? candidate : variant("en");
}

}  // namespace framework
