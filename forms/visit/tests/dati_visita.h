#pragma once

// The visit window's tests: the visits of tests/support/visitediprova.h, messages recorded.

#include "core/base/interruttori.h"
#include "core/db/database.h"
#include "core/filters/filtri_visita.h"
#include "core/ui/ml_controlli.h"
#include "forms/registry/tests/righe.h"
#include "forms/visit/f_visita.h"
#include "records/employee_visit/visita.h"
#include "records/exams/registrazione.h"
#include "records/settings/personalizzazioni.h"
#include "tests/support/controlli.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/interruttoridiprova.h"
#include "tests/support/registratoremessaggi.h"
#include "tests/support/tabellabloccata.h"
#include "tests/support/visitediprova.h"

#include <QComboBox>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace vorkan::test {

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

// The audiometry page's threshold edit at the chart's index (air right, air left, bone right,
// bone left, each 250 to 8000 Hz), found by its name.
inline core::TML_Edit *SogliaAudio(const QWidget &finestra, int indice)
{
    static constexpr const char16_t *frequenze[] = {u"250",  u"500",  u"1000", u"2000",
                                                    u"3000", u"4000", u"6000", u"8000"};
    static constexpr const char16_t *vie[] = {u"Dx_Aereo", u"Sx_Aereo", u"Dx_Osseo", u"Sx_Osseo"};
    return Controllo<core::TML_Edit>(
        finestra, u"MLE_Hz"_qs + QString::fromUtf16(frequenze[indice % 8]) + QString::fromUtf16(vie[indice / 8]));
}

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

class ProvaVisita : public ProvaSuVisite
{
protected:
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
        const auto *schede = test::Controllo<QTabWidget>(f, u"PageControl1"_qs);
        for (int i = 0; i < schede->count(); ++i)
            if (schede->isTabVisible(i))
                pagine << schede->tabText(i);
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
    bool m_contaRiscritture = false;
};

} // namespace vorkan::test
