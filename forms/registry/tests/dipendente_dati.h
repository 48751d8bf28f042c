#pragma once

#include "forms/registry/tests/righe.h"
#include "records/company/protocolli.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/dialoghimodali.h"
#include "tests/support/registratoremessaggi.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>

#include <functional>
#include <memory>

namespace vorkan::test {

// Two companies with a department each, employees 7 (company 1) and 8 (company 2, same
// fiscal code), the code tables the employee window reads, the department's and the job
// roles' protocols. Job roles 1 SALDATORE, 2 IMPIEGATO, 3 MAGAZZINIERE (all with a programme
// in department 4), 4 AUTISTA; exams 100 VISITA
// MEDICA, 101 AUDIOMETRIA, 102 SPIROMETRIA, 103 ECG; periodicities 1 ANNUALE, 2 BIENNALE,
// 5 A CHIAMATA, 6 SU INDICAZIONE DEL MEDICO; risks 5 RUMORE, 6 POLVERI.
inline const QString kDatiDipendente = uR"SQL(
DELETE FROM TABELLE WHERE TABELLA IN ('MANSIONI', 'ESAMI', 'SCADENZE', 'RISCHI DIPENDENTE', 'STATO DEL DIPENDENTE',
  'TIPO DI LAVORO', 'DETT TIPO DI LAVORO');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9001, 'MANSIONI', 1, 'SALDATORE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9002, 'MANSIONI', 2, 'IMPIEGATO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9003, 'MANSIONI', 3, 'MAGAZZINIERE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9004, 'MANSIONI', 4, 'AUTISTA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9010, 'ESAMI', 100, 'VISITA MEDICA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9011, 'ESAMI', 101, 'AUDIOMETRIA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9012, 'ESAMI', 102, 'SPIROMETRIA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9013, 'ESAMI', 103, 'ECG', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9020, 'SCADENZE', 1, 'ANNUALE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9021, 'SCADENZE', 2, 'BIENNALE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9022, 'SCADENZE', 5, 'A CHIAMATA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE)
  VALUES (9023, 'SCADENZE', 6, 'SU INDICAZIONE DEL MEDICO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9030, 'RISCHI DIPENDENTE', 5, 'RUMORE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9031, 'RISCHI DIPENDENTE', 6, 'POLVERI', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9040, 'STATO DEL DIPENDENTE', 1, 'IN FORZA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9041, 'STATO DEL DIPENDENTE', 2, 'LICENZIATO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9050, 'TIPO DI LAVORO', 1, 'TEMPO PIENO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9051, 'DETT TIPO DI LAVORO', 1, 'TURNI', 'S');

INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'Officine Sarde');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (2, 'Cantieri Liguri');
INSERT INTO REPARTI (COD_REP, COD_AZI, DES_REP) VALUES (4, 1, 'Saldatura');
INSERT INTO REPARTI (COD_REP, COD_AZI, DES_REP) VALUES (5, 2, 'Uffici');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, COD_FIS, STATO, DAT_ASS)
  VALUES (7, 1, 4, 'PISU ANNA', 'PSINNA80E60F979X', 1, '03/01/2020');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, COGNOME, NOME, COD_FIS, STATO)
  VALUES (8, 2, 5, 'PISU ANNA', 'PISU', 'ANNA', 'PSINNA80E60F979X', 2);

INSERT INTO REP_MAN_PRG_SRV_SAN (COD_REP, COD_MAN, COD_ESA, COD_SCA, COD_AZI, TIP_VIM) VALUES (4, 1, 100, 1, 1, 'P');
INSERT INTO REP_MAN_PRG_SRV_SAN (COD_REP, COD_MAN, COD_ESA, COD_SCA, COD_AZI, TIP_VIM) VALUES (4, 1, 101, 5, 1, 'R');
INSERT INTO REP_MAN_PRG_SRV_SAN (COD_REP, COD_MAN, COD_ESA, COD_SCA, COD_AZI, TIP_VIM) VALUES (4, 2, 100, 2, 1, 'S');
INSERT INTO REP_MAN_PRG_SRV_SAN (COD_REP, COD_MAN, COD_ESA, COD_SCA, COD_AZI, TIP_VIM) VALUES (4, 2, 102, 6, 1, 'S');
INSERT INTO REP_MAN_PRG_SRV_SAN (COD_REP, COD_MAN, COD_ESA, COD_SCA, COD_AZI, TIP_VIM) VALUES (4, 3, 103, 2, 1, 'P');
INSERT INTO REP_MAN_RIS (COD_REP, COD_MAN, COD_RIS, COD_AZI, UMI_RIS, VAL_RIS, UMI_TEM, VAL_TEM, NOT_RIS)
  VALUES (4, 1, 5, 1, 0, '85', 0, 4, 'rumore');
INSERT INTO REP_MAN_VAC (COD_REP, COD_MAN, COD_VAC, TIP_OBB, COD_AZI) VALUES (4, 1, 'T', 'O', 1);

INSERT INTO MANSIONI_ESAMI_SCADENZE (COD_MAN, COD_ESA, COD_SCA, TIP_VIM) VALUES (1, 100, 2, 'P');
INSERT INTO MANSIONI_ESAMI_SCADENZE (COD_MAN, COD_ESA, COD_SCA, TIP_VIM) VALUES (1, 101, 5, 'R');
INSERT INTO MANSIONI_ESAMI_SCADENZE (COD_MAN, COD_ESA, COD_SCA, TIP_VIM) VALUES (2, 100, 1, 'S');
INSERT INTO MANSIONI_ESAMI_SCADENZE (COD_MAN, COD_ESA, COD_SCA, TIP_VIM) VALUES (2, 102, 6, 'S');
INSERT INTO MANSIONI_ESAMI_SCADENZE (COD_MAN, COD_ESA, COD_SCA, TIP_VIM) VALUES (3, 103, 1, 'P');
INSERT INTO MANSIONI_RISCHI (COD_MAN, COD_RIS) VALUES (1, 5);
INSERT INTO MANSIONI_RISCHI (COD_MAN, COD_RIS) VALUES (3, 6);
INSERT INTO MANSIONI_VACCINAZIONI (COD_MAN, COD_VAC, TIP_OBB) VALUES (2, 'B', 'R');
)SQL"_qs;

// A practice database with the data above, the data module on it and the messages recorded.
class ProvaDipendente : public ProvaSuArchivio
{
protected:
    ProvaDipendente() { t.Esegui(kDatiDipendente); }
    QString Tabella(const QString &sql) { return Righe(t, sql); }
    RegistratoreMessaggi messaggi;
};

// The button of the active modal dialog whose caption, without its accelerator, reads so.
inline QAbstractButton *PulsanteModale(QWidget *dialogo, const QString &testo)
{
    for (QAbstractButton *b : dialogo->findChildren<QAbstractButton *>())
        if (b->isVisible() && b->text().remove(u'&') == testo)
            return b;
    return nullptr;
}

// Runs each action once, in turn, on the modal dialogs that appear while the timer lives.
[[nodiscard]] inline std::unique_ptr<QTimer> SuiModali(std::vector<std::function<void(QWidget *)>> azioni)
{
    auto passo = std::make_shared<size_t>(0);
    return QuandoModale([=](QWidget *w) {
        // A dialog is handled once, whatever address a later one takes.
        if (*passo >= azioni.size() || w->property("vorkanGestito").toBool())
            return;
        w->setProperty("vorkanGestito", true);
        azioni[(*passo)++](w);
    });
}

} // namespace vorkan::test
