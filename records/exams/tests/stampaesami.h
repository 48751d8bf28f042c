#pragma once

// The XML children of a module's element, and the archive of the printed drug, AUDIT and vestibular documents: visit 120 of employee
// 50 (a woman) of company 7, department 4 on site 2, signed by a woman doctor, exam type
// AUDIT; the owner "Studio Medico Deidda" of Oristano; today 2 June 2025.

#include "core/base/globali.h"
#include "core/base/orologio.h"
#include "records/exams/tests/righeditest.h"
#include "tests/support/cartelladati.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/installazionediprova.h"

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include <pugixml.hpp>

namespace vorkan::test {

// The names of an XML element's children, in order.
inline QStringList NomiFigli(const pugi::xml_node &nodo)
{
    QStringList nomi;
    for (const pugi::xml_node f : nodo.children())
        nomi << QString::fromUtf8(f.name());
    return nomi;
}

inline const QString kArchivioStampaEsami = uR"SQL(
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ) VALUES (9101, 'SESSO', 1, 'Maschio');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ) VALUES (9102, 'SESSO', 2, 'Femmina');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, AUDIT) VALUES (9020, 'ESAMI', 1, 'AUDIT', 'S', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9021, 'ESAMI', 2, 'Narcotest urine', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9041, 'MANSIONI', 1, 'AUTISTA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9050, 'RISULTATI', 1, 'Idoneo', 'S');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, MED_LAV) VALUES (7, 'Trasporti Sardi', 'Dr. Piras');
INSERT INTO AZ_STABILIMENTI (COD_STA, COD_AZI, DES_STA, COM_STA, PRO_STA, IND_STA)
  VALUES (2, 7, 'Deposito', 'Macomer', 'NU', 'Via Stazione 8');
INSERT INTO REPARTI (COD_REP, DES_REP, COD_AZI, COD_STA) VALUES (4, 'Autisti', 7, 2);
INSERT INTO DIPENDENTI (COD_DIP, NOM_DIP, COGNOME, NOME, COD_REP, SESSO, COM_NAS, PRO_NAS, DAT_NAS, COD_AZI, COD_FIS)
  VALUES (50, 'Pinna Sara', 'Pinna', 'Sara', 4, 2, 'Nuoro', 'NU', '05/04/1980', 7, 'PNNSRA80E44F979X');
INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, IND_DIP, COM_DIP, PRO_DIP, CAP_DIP, MANSION)
  VALUES (50, 7, '01/01/2020', 'Via Roma 3', 'Quartu', 'CA', '09045', 1);
INSERT INTO DOTTORI (NOM_DOT, SESSO) VALUES ('Rossi Anna', 'F');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, ORA_VIS, COD_RIS, FIRMA)
  VALUES (120, 7, 50, 1, '03/15/2024', '09:30', 1, ' Rossi Anna ');
)SQL"_qs;

class StampaEsami : public ProvaSuArchivio
{
protected:
    void SetUp() override
    {
        t.Esegui(kArchivioStampaEsami);
        installazione.ScriviImpostazioni({}, u"<Titolare><Nome>Studio Medico Deidda</Nome><Qualifica>Medicina del"
                                             " lavoro</Qualifica><SecondaRiga>Via Eleonora 1</SecondaRiga><Indirizzo>Via"
                                             " Eleonora 1</Indirizzo><Comune>Oristano</Comune><Provincia>OR</Provincia>"
                                             "</Titolare>"_qs);
        core::ImpostaOrologio(QDateTime(QDate(2025, 6, 2), QTime(9, 0)));
    }
    void TearDown() override
    {
        core::ImpostaOrologio({});
        core::SceltaDataStampa = core::TSceltaDataStampa::DataOdierna;
    }
    // The lines of a golden file of the test data; a value's line breaks are written
    // there as the two characters \r\n.
    static QStringList Attese(const QString &nome)
    {
        QFile f(vorkan::test::CartellaDati() + u'/' + nome);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome.toStdString();
        QStringList righe = QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
        for (QString &r : righe)
            r.replace(u"\\r\\n"_qs, u"\r\n"_qs);
        return righe;
    }
    static QString Valore(const QStringList &righe, const QString &chiave) { return ValoreRiga(righe, chiave); }
    InstallazioneDiProva installazione;
};

} // namespace vorkan::test
