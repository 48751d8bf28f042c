#pragma once

// The visit window's tests: a copy of the template database with exam types carrying module
// flags, a company, a woman and a man, and their stored visits; messages recorded, the
// exam modules registered, the switches and settings reset around each test.

#include "core/base/interruttori.h"
#include "core/db/database.h"
#include "core/filters/filtri_visita.h"
#include "forms/registry/tests/righe.h"
#include "forms/visit/f_visita.h"
#include "records/employee_visit/visita.h"
#include "records/exams/registrazione.h"
#include "records/settings/personalizzazioni.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/interruttoridiprova.h"
#include "tests/support/registratoremessaggi.h"
#include "tests/support/tabellabloccata.h"

#include <QComboBox>
#include <QTabWidget>
#include <QTest>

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

// The rows of the visit in a table, each as its columns, sorted; the columns a rule rewrites
// or the save stamps left out, and null, 0 and "N" read alike.
inline QStringList RigheVisita(core::Database *db, const QString &tabella, int codice)
{
    const core::fb::ResultSet rs = db->Seleziona(
        core::ComandoSql(u"SELECT * FROM %1 WHERE COD_VIS = %2"_qs.arg(tabella).arg(codice)));
    QStringList righe;
    for (int r = 0; r < rs.ContaRighe(); ++r) {
        QStringList celle;
        for (int c = 0; c < rs.ContaColonne(); ++c) {
            const QString nome = rs.colonna(c).nome;
            if (nome == u"DAT_SCAD"_qs || nome.startsWith(u"LAST_MODIFIED"_qs))
                continue;
            // A column the row never set is written with its neutral value by any save.
            const QString valore = rs.valore(r, c).toString();
            celle << nome + u'=' + (valore == u"0"_qs || valore == u"N"_qs ? QString() : valore);
        }
        righe << celle.join(u',');
    }
    righe.sort();
    return righe;
}

// Whether the window shows the control where it stands: the pages not on top are hidden by
// their page control, which is not the window's choice.
inline bool Visibile(const QWidget *w) { return w->isVisibleTo(w->parentWidget()); }

// The entry of the code chosen as the user does: the key moves to it from the entry above.
inline void Scegli(QComboBox *lista, int codice)
{
    lista->setCurrentIndex(lista->findData(codice) - 1);
    QTest::keyClick(lista, Qt::Key_Down);
    ASSERT_EQ(lista->currentData().toInt(), codice) << lista->objectName().toStdString();
}

// What the window tells when the database refuses the visit's row (SalvataggiRifiutati).
inline const QString kSalvataggioRifiutato =
    u"Errore durante la memorizzazione della visita: nessun dato è stato salvato.\r\nTabella VISITE."_qs;

class ProvaVisita : public ProvaSuArchivio
{
protected:
    ProvaVisita()
    {
        t.Esegui(kDatiVisita);
        records::RegistraModuliEsami();
        records::PersonalizzazioniCorrenti = std::make_unique<records::TR_Personalizzazioni>(core::tstrUpdate);
        SpegniInterruttori();
    }
    ~ProvaVisita() override
    {
        records::PersonalizzazioniCorrenti.reset();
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
    // The window prepared on the visit, as ApriVisita prepares it before showing it.
    template<class F = forms::TF_Visita> std::unique_ptr<F> Apri(records::TR_Visita &v, bool documenti = false)
    {
        auto f = std::make_unique<F>(nullptr, db());
        const core::Esito e = f->Carica(v, 3, documenti, false);
        EXPECT_TRUE(e.ok) << e.messaggio.toStdString() << " " << e.dettagli.toStdString();
        f->FineCaricamento();
        return f;
    }
    static QStringList PagineVisibili(const forms::TF_Visita &f)
    {
        QStringList pagine;
        for (int i = 0; i < f.ui.PageControl1->count(); ++i)
            if (f.ui.PageControl1->isTabVisible(i))
                pagine << f.ui.PageControl1->tabText(i);
        return pagine;
    }
    static void Accendi(std::initializer_list<core::Interruttore> accesi)
    {
        const QList<core::Interruttore> lista(accesi);
        AccendiInterruttori([lista](core::Interruttore i) { return lista.contains(i); });
    }
    // The visit's stored "Note": a test writes a new text in the window and reads it back here
    // to see whether a command saved.
    QString NoteMemorizzate(int visita)
    {
        return t.Scalare(u"SELECT NOTE FROM VISITE WHERE COD_VIS = %1"_qs.arg(visita)).toString();
    }
    // The database refuses to rewrite any visit, or takes them again.
    void SalvataggiRifiutati(bool rifiutati)
    {
        if (rifiutati)
            test::BloccaTabella(t, u"VISITE"_qs, u"UPDATE"_qs);
        else
            test::SbloccaTabella(t, u"VISITE"_qs);
    }
    // How many times a visit row was rewritten since the first call: the saves the window made
    // (rolled-back ones too: a sequence stands outside the transactions).
    qint64 RigheVisitaRiscritte()
    {
        if (!m_contaRiscritture) {
            m_contaRiscritture = true;
            t.Esegui(u"CREATE SEQUENCE RISCRITTURE_VISITE;\nSET TERM ^ ;\nCREATE TRIGGER CONTA_RISCRITTURE FOR VISITE "
                     u"AFTER UPDATE AS DECLARE N INTEGER; BEGIN N = GEN_ID(RISCRITTURE_VISITE, 1); END^\n"
                     u"SET TERM ; ^\n"_qs);
        }
        return t.Scalare(u"SELECT GEN_ID(RISCRITTURE_VISITE, 0) FROM RDB$DATABASE"_qs).toInt64();
    }

    RegistratoreMessaggi messaggi;
    int m_visite = 0;
    bool m_contaRiscritture = false;
};

} // namespace vorkan::test
