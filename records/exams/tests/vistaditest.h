#pragma once

// What the vision-test record tests share: a visit of a company and an employee, the
// golden lists, and a record with every column set apart from its default.

#include "core/base/globali.h"
#include "core/base/orologio.h"
#include "records/exams/tests/righeditest.h"
#include "tests/support/cartelladati.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/identitaditest.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace vorkan::test {

// Company 7 and its employee 3 (workplace in Assemini), visit 120 of 15 June 2023 signed
// by "Rossi Mario ", and visit 121 without a date whose employee is missing.
inline const QString kVisitaVista = uR"SQL(
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (7, 'Officine Sarde');
INSERT INTO AZ_STABILIMENTI (COD_STA, COD_AZI, DES_STA, IND_STA, COM_STA, PRO_STA)
  VALUES (5, 7, 'Nord', 'Via Po 3', 'ASSEMINI', 'CA');
INSERT INTO REPARTI (COD_REP, COD_AZI, COD_STA, DES_REP) VALUES (4, 7, 5, 'Saldatura');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, COGNOME, NOME, DAT_NAS, COM_NAS, PRO_NAS)
  VALUES (3, 7, 4, 'Pisu Anna', 'Pisu', 'Anna', '05/20/1980', 'Nuoro', 'NU');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, DAT_VIS, FIRMA) VALUES (120, 7, 3, '06/15/2023', 'Rossi Mario ');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP) VALUES (121, 7, 99);
)SQL"_qs;

// A practice owned by Mario Rossi of Oristano on the rows given, the clock at 1 March
// 2024 9:30 and the print date today.
class ProvaStampaTitolare : public ProvaSuArchivio
{
protected:
    explicit ProvaStampaTitolare(QString archivio)
        : m_archivio(std::move(archivio))
    { }
    void SetUp() override
    {
        ScriviInstallazione(inst,
                            {{{u"Nome"_qs, u"Mario Rossi"_qs},
                              {u"Qualifica"_qs, u"Medico del lavoro"_qs},
                              {u"SecondaRiga"_qs, u"Studio associato"_qs},
                              {u"Comune"_qs, u"Oristano"_qs}},
                             {},
                             {}});
        t.Esegui(m_archivio);
        core::ImpostaOrologio(QDateTime(QDate(2024, 3, 1), QTime(9, 30)));
        core::SceltaDataStampa = core::TSceltaDataStampa::DataOdierna;
    }
    void TearDown() override
    {
        core::ImpostaOrologio({});
        core::SceltaDataStampa = core::TSceltaDataStampa::DataOdierna;
    }
    InstallazioneDiProva inst;

private:
    QString m_archivio;
};

class ProvaVista : public ProvaStampaTitolare
{
protected:
    ProvaVista()
        : ProvaStampaTitolare(kVisitaVista)
    { }
};

// The lines of a data file of the tests.
inline QStringList RigheDati(const char *nome)
{
    return RigheFile(vorkan::test::CartellaDati() + u'/' + QString::fromLatin1(nome));
}

// The column set apart from a new record's value: a flag true, a number 1 more, a group
// with its first position set, a text "x" longer.
template<class R> void CambiaColonna(R &r, const typename core::TabellaColonne<R>::Colonna &c)
{
    const auto &t = R::Colonne();
    const core::Valore v = t.ValoreDi(r, c);
    switch (c.def.tipo) {
    case core::TipoColonna::Flag:
        t.Leggi(r, c, core::Valore::Flag(!v.toFlag()), nullptr);
        break;
    case core::TipoColonna::Intero:
        t.Leggi(r, c, core::Valore(v.toInt() + 1), nullptr);
        break;
    case core::TipoColonna::Codice:
        t.Leggi(r, c, core::Valore(c.def.codice.scrivi(1)), nullptr);
        break;
    default:
        t.Leggi(r, c, core::Valore(c.leggi ? u"S"_qs + v.toString().mid(1) : v.toString() + u'x'), nullptr);
        break;
    }
}

} // namespace vorkan::test
