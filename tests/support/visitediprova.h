#pragma once

// Visits on a copy of the template database, without any window: exam types carrying module
// flags, a company, a woman and a man, and their stored visits; the exam modules registered,
// the switches and settings reset around each test. The visit window's tests and the
// services' tests over visits start from here.

#include "core/filters/filtri_visita.h"
#include "records/employee_visit/visita.h"
#include "records/exams/registrazione.h"
#include "records/settings/personalizzazioni.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/interruttoridiprova.h"
#include "tests/support/personalizzazionicaricate.h"

#include <QString>

#include <gtest/gtest.h>

#include <memory>

namespace vorkan::test {

// Exam types 101... with their flags; visit n of exam 100 + n - 100 is visit 1000 + n.
inline const QString kDatiVisita = uR"SQL(
DELETE FROM TABELLE WHERE TABELLA IN ('ESAMI', 'SCADENZE', 'SESSO', 'IDONEITA'' DIPENDENTE', 'RISCHI DIPENDENTE',
  'STATO DEL DIPENDENTE');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9001, 'SESSO', 1, 'MASCHIO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9002, 'SESSO', 2, 'FEMMINA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9003, 'STATO DEL DIPENDENTE', 1, 'ATTIVO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9004, 'SCADENZE', 1, 'ANNUALE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9005, 'IDONEITA'' DIPENDENTE', 4, 'IDONEO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9006, 'RISCHI DIPENDENTE', 7, 'Radiazioni ionizzanti', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9007, 'RISCHI DIPENDENTE', 8, 'Rumore', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9010, 'ESAMI', 100, 'VISITA MEDICA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9011, 'ESAMI', 101, 'ECG', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, RACHIDE, ARTI_SUPERIORI)
  VALUES (9012, 'ESAMI', 102, 'QUESTIONARI', 'S', 'S', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, QUEST_VDT) VALUES (9013, 'ESAMI', 103, 'VDT', 'S', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, VISIOTEST) VALUES (9014, 'ESAMI', 104, 'VISIOTEST', 'S', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, TEST_DROGHE) VALUES (9015, 'ESAMI', 105, 'DROGHE', 'S', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, AUDITC) VALUES (9016, 'ESAMI', 106, 'AUDIT C', 'S', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, AUDIT) VALUES (9017, 'ESAMI', 107, 'AUDIT', 'S', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, AUDIO) VALUES (9018, 'ESAMI', 108, 'AUDIOMETRIA', 'S', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9019, 'ESAMI', 109, 'SPIROMETRIA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, ECG) VALUES (9020, 'ESAMI', 110, 'ECG STRUMENTALE', 'S', 'S');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'Officine Sarde');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, SESSO, STATO) VALUES (10, 1, 'ROSSI ANNA', 2, 1);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, SESSO, STATO) VALUES (11, 1, 'BIANCHI LUCA', 1, 1);
)SQL"_qs;

inline constexpr int kVisitaMedica = 100;

class ProvaSuVisite : public ProvaSuArchivio
{
protected:
    ProvaSuVisite()
    {
        t.Esegui(kDatiVisita);
        records::RegistraModuliEsami();
        test::ImpostaPersonalizzazioniVuote();
        SpegniInterruttori();
    }
    ~ProvaSuVisite() override
    {
        test::SvuotaPersonalizzazioni();
        SpegniInterruttori();
    }

    // A stored visit of the exam (of employee 10 unless given), its code returned.
    int NuovaVisita(int esame, int dipendente = 10, int tipoVisita = 1)
    {
        const int codice = 1000 + ++m_visite;
        t.Esegui(u"INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, COD_SCA, DAT_VIS, TIP_VIS, IDONEIT) "
                 u"VALUES (%1, 1, %2, %3, 1, '03/15/2024', %4, 0)"_qs.arg(codice)
                     .arg(dipendente)
                     .arg(esame)
                     .arg(tipoVisita));
        return codice;
    }
    // The visit as the main window hands it over.
    std::unique_ptr<records::TR_Visita> Visita(int codice)
    {
        records::TRL_Visita lista(db());
        core::TFiltroVisita f;
        f.SetCodice(codice);
        f.SetCOD_AZI(1);
        EXPECT_TRUE(lista.Carica(f, {}, false, true)) << lista.GetUltimoErrore().toStdString();
        auto righe = lista.Rilascia();
        return std::unique_ptr<records::TR_Visita>(static_cast<records::TR_Visita *>(righe.front().release()));
    }

private:
    int m_visite = 0;
};

} // namespace vorkan::test
