#include "sheets/catalogue.h"

#include <map>
#include <string>

#include "platform/sprites.h"
#include "sheets/sheet_description.h"

namespace wordnauts {
namespace {

class SheetCatalogue {
public:
    SheetCatalogue() {
        for (const SheetValues& values : sheetValuesTable())
            byName_.try_emplace(values.description, values);
    }
    SheetDescription* find(const std::string& name) {
        auto it = byName_.find(name);
        return it == byName_.end() ? nullptr : &it->second;
    }

private:
    std::map<std::string, SheetDescription> byName_;
};

// Lives for the whole run: descriptions keep their held sheet between factories. Never
// destroyed, so a sheet still held at exit is not released after the engine has shut down.
SheetCatalogue& catalogue() {
    static auto& instance = *new SheetCatalogue;
    return instance;
}

}  // namespace

SheetDescription* findSheetDescription(const std::string& name) { return catalogue().find(name); }

void registrujKatalog() {
    plat::registerSheetCatalogue([](const std::string& name) -> plat::SheetDescription* {
        return findSheetDescription(name);
    });
}

}  // namespace wordnauts
