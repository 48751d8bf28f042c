/*
 * Supplies the data and the base class for tests of the department window. The script kDatiReparto
 * fills a temporary database, ProvaReparto runs it before each test, and its helpers load a
 * department record, open the window on it, select a job role and read tables back as text. A test
 * usually takes a record from Memorizzato(), passes it to Apri() and keeps it alive as long as the
 * window. The department's own rows and the job-role defaults differ on purpose in the data, so a
 * result shows which of the two it came from.
 */
#pragma once

#include "core/db/script.h"
#include "forms/registry/f_reparto.h"
#include "forms/registry/tests/righe.h"
#include "records/company/protocolli.h"
#include "records/company/reparto.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/registratoremessaggi.h"

#include <QListWidget>

#include <gtest/gtest.h>

#include <memory>

namespace vorkan::test {

// One company with two sites and department 4 (site 1, noise default 87, job role 1 with
// two protocol rows, a risk, a vaccination and a description), the job-role tables, and
// the code tables: job roles 1 SALDATORE, 2 IMPIEGATO, 3 MAGAZZINIERE, 4 AUTISTA, 5
// VERNICIATORE (hidden); exams 100 VISITA MEDICA, 101 AUDIOMETRIA, 102 SPIROMETRIA, 103
// ECG, 104 ESAMI EMATICI, 105 VISIOTEST, 106 RX TORACE (hidden); periodicities 1 ANNUALE,
// 2 BIENNALE, 5 A CHIAMATA; risks 5 RUMORE, 6 POLVERI, 7 VIBRAZIONI MANO BRACCIO, 8
// CHIMICO (hidden). The risk units come with the template.
inline const QString kDatiReparto = uR"SQL(
DELETE FROM TABELLE WHERE TABELLA IN ('MANSIONI', 'ESAMI', 'SCADENZE', 'RISCHI DIPENDENTE');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9001, 'MANSIONI', 1, 'SALDATORE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9002, 'MANSIONI', 2, 'IMPIEGATO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9003, 'MANSIONI', 3, 'MAGAZZINIERE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9004, 'MANSIONI', 4, 'AUTISTA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9005, 'MANSIONI', 5, 'VERNICIATORE', 'N');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9010, 'ESAMI', 100, 'VISITA MEDICA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9011, 'ESAMI', 101, 'AUDIOMETRIA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9012, 'ESAMI', 102, 'SPIROMETRIA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9013, 'ESAMI', 103, 'ECG', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9014, 'ESAMI', 104, 'ESAMI EMATICI', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9015, 'ESAMI', 105, 'VISIOTEST', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9016, 'ESAMI', 106, 'RX TORACE', 'N');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9020, 'SCADENZE', 1, 'ANNUALE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9021, 'SCADENZE', 2, 'BIENNALE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9022, 'SCADENZE', 5, 'A CHIAMATA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9030, 'RISCHI DIPENDENTE', 5, 'RUMORE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9031, 'RISCHI DIPENDENTE', 6, 'POLVERI', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE)
  VALUES (9032, 'RISCHI DIPENDENTE', 7, 'VIBRAZIONI MANO BRACCIO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9033, 'RISCHI DIPENDENTE', 8, 'CHIMICO', 'N');

INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'Officine Sarde');
INSERT INTO AZ_STABILIMENTI (COD_STA, COD_AZI, DES_STA, COM_STA, PRO_STA, IND_STA)
  VALUES (1, 1, 'SEDE', 'CAGLIARI', 'CA', 'Via Roma 1');
INSERT INTO AZ_STABILIMENTI (COD_STA, COD_AZI, DES_STA, COM_STA, PRO_STA, IND_STA)
  VALUES (2, 1, 'CANTIERE', 'OLBIA', 'SS', 'Porto');
SET GENERATOR GEN_REPARTO TO 10;
INSERT INTO REPARTI (COD_REP, COD_AZI, COD_STA, DES_REP, DEF_VAL_RUM) VALUES (4, 1, 1, 'SALDATURA', '87');
INSERT INTO REP_MANSIONI (COD_REP, COD_MAN, COD_AZI) VALUES (4, 1, 1);
INSERT INTO REP_MAN_PRG_SRV_SAN (COD_REP, COD_MAN, COD_ESA, COD_SCA, COD_AZI, TIP_VIM) VALUES (4, 1, 100, 1, 1, 'P');
INSERT INTO REP_MAN_PRG_SRV_SAN (COD_REP, COD_MAN, COD_ESA, COD_SCA, COD_AZI, TIP_VIM) VALUES (4, 1, 101, 5, 1, 'R');
INSERT INTO REP_MAN_RIS (COD_REP, COD_MAN, COD_RIS, COD_AZI, UMI_RIS, VAL_RIS, UMI_TEM, VAL_TEM, NOT_RIS)
  VALUES (4, 1, 5, 1, 0, '85', 0, 4, 'rumore');
INSERT INTO REP_MAN_VAC (COD_REP, COD_MAN, COD_VAC, TIP_OBB, COD_AZI) VALUES (4, 1, 'T', 'O', 1);
INSERT INTO REP_MAN_DES (COD_REP, COD_MAN, COD_AZI, DES_MAN) VALUES (4, 1, 1, 'saldatura a filo');

INSERT INTO MANSIONI_ESAMI_SCADENZE (COD_MAN, COD_ESA, COD_SCA, TIP_VIM) VALUES (1, 100, 2, 'P');
INSERT INTO MANSIONI_ESAMI_SCADENZE (COD_MAN, COD_ESA, COD_SCA, TIP_VIM) VALUES (1, 101, 5, 'R');
INSERT INTO MANSIONI_ESAMI_SCADENZE (COD_MAN, COD_ESA, COD_SCA, TIP_VIM) VALUES (3, 103, 1, 'S');
INSERT INTO MANSIONI_RISCHI (COD_MAN, COD_RIS) VALUES (1, 5);
INSERT INTO MANSIONI_RISCHI (COD_MAN, COD_RIS) VALUES (1, 7);
INSERT INTO MANSIONI_RISCHI (COD_MAN, COD_RIS) VALUES (3, 6);
INSERT INTO MANSIONI_VACCINAZIONI (COD_MAN, COD_VAC, TIP_OBB) VALUES (1, 'B', 'R');
)SQL"_qs;

// A practice database with the data above, the data module on it and the messages recorded.
class ProvaReparto : public ProvaSuArchivio
{
protected:
    // Runs in the constructor, so the data is there before the test body. For role 1 the
    // department stores exam 100 with periodicity 1, one risk with its values and vaccine T; the
    // default tables give periodicity 2, risks 5 and 7 without values and vaccine B. Role 3 has
    // defaults but no vaccine, and roles 2 and 4 have none. GEN_REPARTO is set to 10, so the first
    // new department gets code 11.
    ProvaReparto() { t.Esegui(kDatiReparto); }
    // Cells come back joined by commas and rows by semicolons, as in "1,100,1,P;1,101,5,R". A
    // value that holds a comma itself, such as 2,5, looks like two cells.
    QString Tabella(const QString &sql) { return Righe(t, sql); }
    // The code must belong to a stored department, because the first loaded row is taken without a
    // further check.
    std::unique_ptr<records::TR_Reparto> Memorizzato(int codice = 4)
    {
        records::TRL_Reparto lista(db());
        core::TFiltroReparto filtro;
        filtro.SetCodice(codice);
        EXPECT_TRUE(lista.Carica(filtro, true));
        // The list gives up its rows, so the record outlives the local list. The rows are held
        // through a base type, hence the cast back to TR_Reparto.
        auto righe = lista.Rilascia();
        return std::unique_ptr<records::TR_Reparto>(static_cast<records::TR_Reparto *>(righe.front().release()));
    }
    // The window opened as ApriReparto opens it.
    std::unique_ptr<forms::TF_Reparto> Apri(records::TR_Reparto &r);
    // Returns void because ASSERT_EQ needs it. A failed match ends this helper but not the calling
    // test, which goes on with the previous selection.
    static void Seleziona(forms::TF_Reparto &f, const QString &mansione)
    {
        const auto trovati = f.LB_Mansioni->findItems(mansione, Qt::MatchExactly);
        ASSERT_EQ(trovati.size(), 1);
        f.LB_Mansioni->setCurrentItem(trovati.front());
        // Changing the current item from code does not send a click, so the handler that a user's
        // click would start is called by hand.
        f.LB_MansioniClick();
    }
    // A script on the data module's connection, whose metadata then see its triggers at once.
    void EseguiSuModulo(const QString &script)
    {
        // The script is split first, since the connection is given one statement at a time. SET
        // TERM can be used here too, as the scripts with triggers do.
        for (const QString &s : core::DividiScript(script))
            (void)db()->Esegui(s);
    }
    // The code of a risk unit by its description.
    QString Unita(const QString &descrizione)
    {
        // The units are not in the script above, so tests look their codes up instead of fixing
        // them. The description goes into the SQL text as it is and must not contain a single
        // quote.
        return Tabella(u"SELECT CODICE FROM TABELLE WHERE TABELLA LIKE 'UNITA%RISCHI' AND DESCRIZ = '"_qs
                       + descrizione + u"'"_qs);
    }
    // Exists before the constructor body runs and for the whole test, so messages raised while a
    // window loads are recorded too.
    RegistratoreMessaggi messaggi;
};

// Defined outside the class in a header, so it needs inline to be included by several sources. The
// window refers to r and does not copy it: r must stay alive until the window is gone, and after a
// save it carries the new code and state.
inline std::unique_ptr<forms::TF_Reparto> ProvaReparto::Apri(records::TR_Reparto &r)
{
    auto f = std::make_unique<forms::TF_Reparto>(r);
    EXPECT_TRUE(f->Carica());
    return f;
}

} // namespace vorkan::test
