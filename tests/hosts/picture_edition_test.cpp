// Which edition a picture file belongs to: what its records reach, the edition the launcher
// starts for it, and the question a host asks when its edition cannot hold it whole.
#include "hosts/common/shown/picture_edition.h"

#include <gtest/gtest.h>

#include <string>

#include "picture_format/picture_area.h"
#include "scratch_directory.h"

namespace tw {
namespace {

// Writes small picture files, reads back what their records reach, and checks three answers drawn
// from that reach: the edition to start, whether each edition's room holds the picture, and the
// question a host asks. Each table row goes through the reader first, so the choice and the room
// checks rest on the same reach. The later tests tie the rooms to the edition profiles, pin the
// question's wording, and check that unreadable files are refused with a reason.
struct ChoiceCase {
  const char* what;
  const char* records;
  int lastUsed;
  int starts;  // the edition the launcher starts
  bool holds13, holds12, holds9;
};

// A record is column, row, colour. The last used edition is kept when it holds the picture: 600
// 100 4 starts 9 after 9, but 12 after 13, whose last column is 318. When none holds it, colour
// 141 still leads to 13. In the colour 0 row, the record at 10 10 with colour 200 must not count
// either, or 12 and 9 could not hold the picture.
const ChoiceCase kChoices[] = {
    {"a colour above 15", " 100  100  141 \r\n 101  100  4 \r\n", 12, 13, true, false, false},
    {"beyond TINT13 across", " 600  100  4 \r\n", 13, 12, false, true, true},
    {"beyond TINT13 across, TINT9 last", " 600  100  4 \r\n", 9, 9, false, true, true},
    {"TINT13's last column is its frame", " 319  100  4 \r\n", 13, 12, false, true, true},
    {"TINT13's last picture column", " 318  198  4 \r\n", 13, 13, true, true, true},
    {"below TINT9's picture", " 10  349  4 \r\n", 9, 12, false, true, false},
    {"TINT9's last picture row", " 10  348  4 \r\n", 9, 9, false, true, true},
    {"every edition holds it", " 10  100  4 \r\n", 9, 9, true, true, true},
    {"every edition holds it, first run", " 10  100  4 \r\n", 12, 12, true, true, true},
    {"an empty picture", "", 13, 13, true, true, true},
    {"colour 0 anywhere is nothing", " 600  400  0 \r\n 10  10  200 \r\n", 9, 9, true, true, true},
    {"a later record over an earlier", " 600  400  4 \r\n 600  400  0 \r\n", 13, 13, true, true,
     true},
    {"commas and one number a line", "100,100,141\r\n600\r\n100\r\n4\r\n", 12, 13, false, false,
     false},
    {"more colours and larger: none holds it", " 600  100  141 \r\n", 12, 13, false, false, false},
};

class PictureEditionTest : public ::testing::TestWithParam<ChoiceCase> {
 protected:
  ScratchDirectory scratch_{"tintwell-picture-edition"};
};

TEST_P(PictureEditionTest, StartsTheEditionThatHoldsItWhole) {
  const ChoiceCase& c = GetParam();
  WriteFileBytes("PIC.SSF", c.records);
  PictureReach reach;
  std::string why;
  ASSERT_TRUE(ReadPictureReach("PIC.SSF", reach, why)) << why;
  EXPECT_EQ(EditionFor(reach, c.lastUsed), c.starts);
  EXPECT_EQ(Holds(RoomOf(13), reach), c.holds13);
  EXPECT_EQ(Holds(RoomOf(12), reach), c.holds12);
  EXPECT_EQ(Holds(RoomOf(9), reach), c.holds9);
}

INSTANTIATE_TEST_SUITE_P(Pictures, PictureEditionTest, ::testing::ValuesIn(kChoices),
                         [](const auto& test) {
                           // Test names may hold only letters and digits here and must differ, so
                           // two descriptions that differ only in spaces or punctuation would
                           // clash.
                           std::string name;
                           for (const char* p = test.param.what; *p; ++p)
                             if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                           return name;
                         });

TEST(PictureEditionRooms, AreTheProfilesPictures) {
  for (const EditionProfile* edition : {&kEdition13, &kEdition12, &kEdition9}) {
    // The rooms repeat figures the profiles also give; a size or colour count changed on one side
    // alone fails here.
    const EditionRoom& room = RoomOf(edition->mode);
    const PictureArea area = PictureFileArea(*edition);
    EXPECT_EQ(room.mode, edition->mode);
    EXPECT_STREQ(room.name, edition->deliverableName);
    EXPECT_EQ(room.lastX, area.x2);
    EXPECT_EQ(room.lastY, area.y2);
    EXPECT_EQ(room.colours, edition->colours);
  }
}

TEST(PictureEditionQuestion, NamesTheEditionAndWhatDoesNotFit) {
  ScratchDirectory scratch("tintwell-picture-question");
  std::string records;
  // Columns 1 to 141 on row 100 lie inside TINT13's picture and the larger ones, so only the
  // colours can rule out TINT12.
  for (int c = 1; c <= 141; ++c)
    records += " " + std::to_string(c) + "  100  " + std::to_string(c) + " \r\n";
  WriteFileBytes("LAND13.SSF", records);
  PictureReach reach;
  std::string why;
  ASSERT_TRUE(ReadPictureReach("LAND13.SSF", reach, why)) << why;
  EXPECT_EQ(reach.colours, 141);
  const EditionQuestion in12 = AskAboutEdition(kEdition12, "LAND13.SSF", reach);
  EXPECT_EQ(in12.text, "LAND13.SSF is a TINT13 picture (141 colours)");
  EXPECT_EQ(in12.belongsTo, 13);
  // An empty text means there is nothing to ask: this edition holds the picture whole.
  EXPECT_TRUE(AskAboutEdition(kEdition13, "LAND13.SSF", reach).text.empty());

  WriteFileBytes("TALL.SSF", " 600  420  4 \r\n");
  ASSERT_TRUE(ReadPictureReach("TALL.SSF", reach, why)) << why;
  const EditionQuestion in9 = AskAboutEdition(kEdition9, "TALL.SSF", reach);
  // Columns and rows count from 0, so a record at 600, 420 reaches 601 across and 421 down.
  EXPECT_EQ(in9.text, "TALL.SSF is a TINT12 picture (it reaches 601 across and 421 down)");
  EXPECT_EQ(in9.belongsTo, 12);
  EXPECT_TRUE(AskAboutEdition(kEdition12, "TALL.SSF", reach).text.empty());

  // None holds it whole: TINT13 keeps its colours, and is asked only whether to open it anyway.
  WriteFileBytes("BOTH.SSF", " 600  100  141 \r\n");
  // The reach still holds TALL.SSF's row 420; the 101 down expected below shows that a new read
  // replaces it.
  ASSERT_TRUE(ReadPictureReach("BOTH.SSF", reach, why)) << why;
  const EditionQuestion in13 = AskAboutEdition(kEdition13, "BOTH.SSF", reach);
  // 0 stands for no edition to switch to.
  EXPECT_EQ(in13.belongsTo, 0);
  EXPECT_EQ(in13.text, "BOTH.SSF does not fit TINT13 whole (it reaches 601 across and 101 down)");
  EXPECT_EQ(AskAboutEdition(kEdition12, "BOTH.SSF", reach).belongsTo, 13);
}

TEST(PictureEditionRead, RefusesWhatIsNoPictureFile) {
  ScratchDirectory scratch("tintwell-picture-refused");
  WriteFileBytes("TEXT.SSF", "a letter, not numbers\r\n");
  // Two numbers stop short of a full record and are refused, whereas an empty file reads as an
  // empty picture.
  WriteFileBytes("CUT.SSF", " 10  20 \r\n");
  std::filesystem::create_directory("FOLDER.SSF");
  PictureReach reach;
  for (const char* name : {"TEXT.SSF", "CUT.SSF", "FOLDER.SSF", "MISSING.SSF"}) {
    // Declared anew for each name, so a reason left by an earlier file cannot pass for this one's.
    std::string why;
    EXPECT_FALSE(ReadPictureReach(name, reach, why)) << name;
    EXPECT_FALSE(why.empty()) << name;
  }
}

}  // namespace
}  // namespace tw
