#pragma once

// The composer's archive with three employees of company 7 by name: Atzori Marco with
// eleven tetanus shots at his latest medical visit (the seventh expiring 01/01/2030, the
// others earlier), Pinna Sara with an undated tetanus shot and a hepatitis one with notes,
// Zedda Luca without visits. Templates are blank workbooks of the templates folder; the
// file opener records.

#include "core/documents/ufficio.h"
#include "core/files/cartelle.h"
#include "documents/composer/tests/certificatoditest.h"
#include "documents/output/office/documentoword.h"
#include "documents/output/office/excel.h"
#include "tests/support/personalizzazionidiprova.h"
#include "tests/support/registratoreaperture.h"
#include "tests/support/registratoremessaggi.h"

#include <QDir>

#include <gtest/gtest.h>

namespace vorkan::test {

// The texts of the cells of each row of the grid's table, the base template's last.
inline QList<QStringList> RigheTabella(const QString &file)
{
    documents::TDocumentoWord word;
    EXPECT_TRUE(word.Apri(file));
    const pugi::xpath_node_set tabelle = word.Corpo().select_nodes("w:tbl");
    QList<QStringList> righe;
    if (tabelle.empty())
        return righe;
    for (const pugi::xml_node &tr : tabelle[tabelle.size() - 1].node().children("w:tr")) {
        QStringList celle;
        for (const pugi::xml_node &tc : tr.children("w:tc")) {
            QString testo;
            for (const pugi::xpath_node &t : tc.select_nodes(".//w:t"))
                testo += QString::fromUtf8(t.node().text().get());
            celle << testo;
        }
        righe << celle;
    }
    return righe;
}

// The previews asked for, by path.
class AnteprimeRegistrate final : public core::ConsegnaDocumenti
{
public:
    AnteprimeRegistrate() { core::RegistraConsegnaDocumenti(this); }
    ~AnteprimeRegistrate() override { core::RegistraConsegnaDocumenti(nullptr); }
    void AnteprimaDocumento(const QString &percorso, core::TipoFormatoDoc, core::TipologiaUltimoFile, qint64) override
    {
        percorsi << percorso;
    }
    void StampaFileDocumento(const QString &) override { }
    QStringList percorsi;
};

class ArchivioElenchi : public ArchivioComposizione
{
protected:
    void SetUp() override
    {
        ArchivioComposizione::SetUp();
        using core::TipoTabella;
        QString sql = VoceTabella(9301, TipoTabella::Vaccinazione, 1, u"Antitetanica"_qs)
            + VoceTabella(9302, TipoTabella::Vaccinazione, 2, u"Epatite B"_qs)
            + u"INSERT INTO DIPENDENTI (COD_DIP, NOM_DIP, COD_REP, COD_AZI) VALUES (51, 'Atzori Marco', 4, 7);\n"
              "INSERT INTO DIPENDENTI (COD_DIP, NOM_DIP, COD_REP, COD_AZI) VALUES (52, 'Zedda Luca', 4, 7);\n"
              "INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (130, 7, 51, 1, '01/10/2025');\n"
              "INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (131, 7, 51, 1, '01/10/2019');\n"
              "INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_AZI, COD_VAC, DAT_VAC) VALUES (131, 7, 1, '01/10/2019');\n"
              "INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_AZI, COD_VAC, DAT_VAC, PER_VAC)"
              " VALUES (120, 7, 1, '12/30/1899', 'anni 90');\n"
              "INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_AZI, COD_VAC, DAT_VAC, NOT_VAC)"
              " VALUES (120, 7, 2, '02/20/2025', '  prima dose del ciclo  ');\n"_qs;
        for (int i = 1; i <= 11; ++i)
            sql += u"INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_AZI, COD_VAC, DAT_VAC, DAT_SCA)"
                   " VALUES (130, 7, 1, '01/%1/2015', '%2');\n"_qs.arg(i, 2, 10, QChar(u'0'))
                       .arg(i == 7 ? u"01/01/2030"_qs : u"01/01/2020"_qs);
        t.Esegui(sql);
        QDir().mkpath(core::GetCartellaPrototipi());
    }
    // A blank workbook as the template of that name.
    static void CreaPrototipo(const QString &nome)
    {
        documents::TExcel x;
        ASSERT_TRUE(x.CreaNuovo());
        ASSERT_TRUE(x.SalvaConNome(core::GetCartellaPrototipi() + nome + u".xlsx"_qs));
    }
    // The rows of the workbook written, from row 1.
    static QList<QStringList> Righe(const QString &file)
    {
        documents::TExcel x;
        QList<QStringList> righe;
        EXPECT_TRUE(x.Create(file));
        EXPECT_TRUE(x.LeggiFoglio(righe));
        return righe;
    }
    static QString Cella(const QList<QStringList> &righe, int riga, int colonna)
    {
        return riga <= righe.size() && colonna < righe[riga - 1].size() ? righe[riga - 1][colonna] : QString();
    }

    RegistratoreMessaggi messaggi;
    RegistratoreAperture aperture;
};

// The same with the practice on Word and the suite's base template in place.
class ArchivioElenchiWord : public ArchivioElenchi
{
protected:
    void SetUp() override
    {
        ArchivioElenchi::SetUp();
        studio.TIPO_OFFICE = 1;
        InstallazioneDiProva::ScriviFile(
            core::GetCartellaPrototipi() + u"documento_base.docx"_qs,
            InstallazioneDiProva::LeggiFile(PercorsoSorgente(u"documents/output/office/tests/data/lettera.docx"_qs)));
    }
    PersonalizzazioniDiProva studio;
};

} // namespace vorkan::test
