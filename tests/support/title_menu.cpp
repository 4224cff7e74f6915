// Where the title menu's items are, as the program gives them (TitleMenuPoint), for the browser
// tests: one JSON object, each edition's number to its items' middles.
//   tintwell_title_menu
//   {"13": {"newItem": [154, 66], "loadItem": [159, 82], ...}, "12": {...}, "9": {...}}
#include <cstdio>

#include "editions/edition.h"
#include "shell/program.h"

int main() {
  using tw::TitleItem;
  constexpr struct {
    TitleItem item;
    const char* name;
  } kItems[] = {{TitleItem::kNew, "newItem"},
                {TitleItem::kLoad, "loadItem"},
                {TitleItem::kList, "listItem"},
                {TitleItem::kExit, "exitItem"}};
  const tw::EditionProfile* editions[] = {&tw::kEdition13, &tw::kEdition12, &tw::kEdition9};
  std::printf("{");
  for (const tw::EditionProfile* edition : editions) {
    std::printf("%s\"%d\": {", edition == editions[0] ? "" : ", ", edition->mode);
    for (const auto& [item, name] : kItems) {
      const tw::ScreenPoint at = tw::TitleMenuPoint(*edition, item);
      std::printf("%s\"%s\": [%d, %d]", item == TitleItem::kNew ? "" : ", ", name, at.x, at.y);
    }
    std::printf("}");
  }
  std::printf("}\n");
  return 0;
}
