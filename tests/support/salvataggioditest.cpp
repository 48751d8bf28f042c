/*
 * Drives one record through insert, load, update, reload and delete against a real database,
 * comparing the lines it would write at each stage. The functions in the case supply what is
 * specific to a record class, while ValoriScritti gives the common form in which new and loaded
 * records are compared. Each stage works on the row the previous one left, so their order matters.
 */
#include "tests/support/salvataggioditest.h"

#include "core/db/catalogo.h"
#include "tests/support/attese.h"

#include <QSet>

namespace vorkan::test {

using core::TMyRecord;

// Switches to the update state while collecting, so that a new record and a loaded one yield
// comparable lines, then puts the caller's state back; without that, a new record would no longer
// be saved as an insert.
QStringList ValoriScritti(TMyRecord &r)
{
    const core::TStatoRecord stato = r.GetStato();
    r.SetStato(core::tstrUpdate);
    r.RiempiValori(true);
    r.SetStato(stato);
    QStringList righe;
    for (const TMyRecord::Campo &c : r.GetValori())
        righe << c.nome + u'=' + c.valore.Letterale();
    return righe;
}

void ProvaSalvataggio(const CasoSalvataggio &caso, DatabaseTemporaneo &t, core::Database *db)
{
    SCOPED_TRACE(caso.nome);
    const std::unique_ptr<TMyRecord> nuovo = caso.nuovo(db);
    ASSERT_EQ(nuovo->GetTabella(), caso.tabella);
    const QSet<QString> presenti = core::ColonneTabella(*db, caso.tabella);
    ASSERT_FALSE(presenti.isEmpty()) << "no table " << caso.tabella.toStdString();
    (void)ValoriScritti(*nuovo);
    // These are the fields the call above has just filled in.
    for (const TMyRecord::Campo &campo : nuovo->GetValori())
        EXPECT_TRUE(presenti.contains(campo.nome)) << "no column " << campo.nome.toStdString();
    for (const core::DefinizioneColonna &c : caso.colonne) {
        if (c.tipo != core::TipoColonna::Testo || !c.xml || c.tipoTabella != 0)
            continue;
        const int lunghezza = core::LunghezzaColonna(*db, caso.tabella, c.nome);
        // A length of zero or less gives nothing to compare with. For a column of 30, a width of
        // 30 passes, while 0 and 31 fail.
        if (lunghezza > 0) {
            EXPECT_TRUE(c.larghezza > 0 && c.larghezza <= lunghezza)
                << c.nome.toStdString() << " (" << c.xml << ") keeps " << c.larghezza << ", its column holds "
                << lunghezza;
        }
    }

    const qint64 prima = t.Conta(caso.tabella);
    VORKAN_ASSERT_OK(core::SalvaRecord(nuovo.get(), false, false), nuovo);
    EXPECT_EQ(t.Conta(caso.tabella), prima + 1);
    // After the insert: the key the record took is part of what it writes.
    const QStringList scritte = ValoriScritti(*nuovo);

    const RigheCaricate letto = caso.carica(db, *nuovo);
    VORKAN_ASSERT_OK(letto.caricata, letto.lista);
    // Fatal, because front() on an empty vector is undefined. The row is a bare pointer, so letto
    // must outlive caricato.
    ASSERT_EQ(letto.righe.size(), 1u);
    TMyRecord &caricato = *letto.righe.front();
    EXPECT_EQ(caricato.GetStato(), core::tstrUpdate);
    EXPECT_EQ(ValoriScritti(caricato), scritte);

    caso.modifica(caricato);
    VORKAN_ASSERT_OK(core::SalvaRecord(&caricato, false, false), caricato);
    const QStringList aggiornate = ValoriScritti(caricato);
    // An update that changed nothing would let the reload below match without proving anything.
    EXPECT_NE(aggiornate, scritte);
    EXPECT_EQ(t.Conta(caso.tabella), prima + 1);

    const RigheCaricate riletto = caso.carica(db, caricato);
    VORKAN_ASSERT_OK(riletto.caricata, riletto.lista);
    ASSERT_EQ(riletto.righe.size(), 1u);
    TMyRecord &ricaricato = *riletto.righe.front();
    EXPECT_EQ(ValoriScritti(ricaricato), aggiornate);

    ricaricato.SetStato(core::tstrDelete);
    VORKAN_ASSERT_OK(core::SalvaRecord(&ricaricato, false, false), ricaricato);
    EXPECT_EQ(t.Conta(caso.tabella), prima);
    // Gone under the values it had last and under those it was inserted with.
    EXPECT_TRUE(caso.carica(db, ricaricato).righe.empty());
    EXPECT_TRUE(caso.carica(db, *nuovo).righe.empty());
}

} // namespace vorkan::test
