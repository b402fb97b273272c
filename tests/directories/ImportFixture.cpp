#include "tests/directories/ImportFixture.h"

#include "store/Dates.h"
#include "store/Fields.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

namespace kovrida::test {

using namespace Qt::StringLiterals;

QString ImportFixture::write(const DistributionFile &file, const QString &name) const
{
    const QString path = files.file(name);
    file.write(path);
    return path;
}

QString ImportFixture::writeBytes(const QString &name, const QByteArray &bytes) const
{
    const QString path = files.file(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write a test file");
    return path;
}

QString ImportFixture::writeOneBank(const QString &name) const
{
    DistributionFile file;
    file.version(u"18.05.2023"_s).bank(u"044525593"_s, u"30101810200000000593"_s, u"Москва"_s, u"АЛЬФА-БАНК"_s);
    return write(file, name);
}

BikImportResult ImportFixture::import(const QString &path, BikCountry country, const BikImportControl &control)
{
    return BikImport(*store.session, store.box, temporary.path(), control).run(path, country);
}

QStringList ImportFixture::rows(const char *label, std::initializer_list<const char *> fields)
{
    Table table(*store.session, tableDef(label));
    EXPECT_TRUE(table.open()) << label;
    std::vector<int> indexes;
    for (const char *field : fields)
        indexes.push_back(table.record().fieldNamed(field));
    if (indexes.empty()) {
        for (int field = 0; field < table.record().fieldCount(); ++field)
            indexes.push_back(field);
    }
    QStringList rows;
    table.set();
    while (table.next()) {
        QStringList values;
        for (int field : indexes)
            values << table.record().valueText(field);
        rows << values.join(u" | "_s);
    }
    EXPECT_EQ(table.error().code, ErrorCode::RecordNotFound) << label;
    return rows;
}

QStringList ImportFixture::directories()
{
    return rows("BIKCode") + QStringList{u"--"_s} + rows("BIKTown") + QStringList{u"--"_s} + rows("CodKBK")
        + QStringList{u"--"_s} + rows("GrKBK");
}

void ImportFixture::addCode(const QString &code, const QString &name, const QString &remark, int mark, int group)
{
    Table table(*store.session, tableDef("CodKBK"));
    ASSERT_TRUE(table.open());
    table.clear();
    table.record().setText(KBK::NUMBER, code);
    table.record().setText(KBK::NAME, name);
    table.record().setText(KBK::REMARK, remark);
    table.record().setInteger(KBK::MARK, mark);
    table.record().setInteger(KBK::GRUPPA, group);
    ASSERT_TRUE(table.add()) << table.error().driverText.toStdString();
}

void ImportFixture::loadOldDirectories()
{
    DistributionFile old;
    old.version(u"01.02.2023"_s)
        .bank(u"044525225"_s, u"30101810400000000225"_s, u"Москва"_s, u"ПАО СБЕРБАНК"_s)
        .bank(u"040349602"_s, u"30101810100000000602"_s, u"Краснодар"_s, u"КРАСНОДАРСКОЕ ОТДЕЛЕНИЕ N8619"_s)
        .code(u"18210102010011000110"_s, u"НДФЛ"_s, u"Налоги"_s)
        .code(u"18210301000011000110"_s, u"НДС"_s, u"Налоги"_s);
    ASSERT_TRUE(import(write(old, u"old.kvd"_s)).committed());
    Table codes(*store.session, tableDef("CodKBK"));
    ASSERT_TRUE(codes.open());
    codes.clear();
    codes.record().setText(KBK::NUMBER, u"18210102010011000110"_s);
    ASSERT_TRUE(codes.get(codes.key("BYNUMBER")));
    codes.record().setInteger(KBK::MARK, 1);
    codes.record().setText(KBK::REMARK, u"мой"_s);
    ASSERT_TRUE(codes.put());
}

QStringList ImportFixture::shown() const
{
    QStringList texts;
    for (const auto &request : store.box.shown())
        texts << request.text;
    return texts;
}

QString ImportFixture::day(const QString &date)
{
    return QString::number(parseDate(date).value_or(kNoDate));
}

} // namespace kovrida::test
