#include "output/FileNameParts.h"

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

namespace kovrida {
namespace {

using namespace Qt::Literals::StringLiterals;

TEST(FileNameParts, SplitsDriveFolderNameAndExtension)
{
    struct Case { QString fileName; QString drive, folder, name, extension; };
    const Case cases[] = {
        {u"C:\\Docs\\plat.01.doc"_s, u"C:"_s, u"\\Docs\\"_s, u"plat.01"_s, u".doc"_s},
        {u"/home/u/Kovrida/plat.dat"_s, {}, u"/home/u/Kovrida/"_s, u"plat"_s, u".dat"_s},
        {u"d:/mixed\\seps/file.txt"_s, u"d:"_s, u"/mixed\\seps/"_s, u"file"_s, u".txt"_s},
        {u"C:plat.dat"_s, u"C:"_s, {}, u"plat"_s, u".dat"_s},
        {u"folder.d/README"_s, {}, u"folder.d/"_s, u"README"_s, {}},
        {u"/home/u/.profile"_s, {}, u"/home/u/"_s, u".profile"_s, {}},
        {u"archive.tar.gz"_s, {}, {}, u"archive.tar"_s, u".gz"_s},
        {u"C:\\Temp\\"_s, u"C:"_s, u"\\Temp\\"_s, {}, {}},
        {u"1:x.txt"_s, {}, {}, u"1:x"_s, u".txt"_s},
        {{}, {}, {}, {}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fileName.toStdString());
        EXPECT_EQ(fileNamePart(c.fileName, 1), c.drive);
        EXPECT_EQ(fileNamePart(c.fileName, 2), c.folder);
        EXPECT_EQ(fileNamePart(c.fileName, 3), c.name);
        EXPECT_EQ(fileNamePart(c.fileName, 4), c.extension);
        EXPECT_EQ(fileNamePart(c.fileName, 0), c.extension);
        EXPECT_EQ(fileNamePart(c.fileName, 9), c.extension);
        EXPECT_EQ(c.drive + c.folder + c.name + c.extension, c.fileName);
    }
}

TEST(FileNameParts, AddsOneTrailingSeparator)
{
    EXPECT_EQ(withTrailingSeparator(u"/tmp"_s), u"/tmp/"_s);
    EXPECT_EQ(withTrailingSeparator(u"/tmp/"_s), u"/tmp/"_s);
    EXPECT_EQ(withTrailingSeparator(u"C:\\Temp\\"_s), u"C:\\Temp\\"_s);
    EXPECT_EQ(withTrailingSeparator(QString()), QString());
}

} // namespace
} // namespace kovrida
