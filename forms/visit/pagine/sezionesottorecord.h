#pragma once

#include "core/db/myrecord.h"
#include "forms/visit/fonteimportazione.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <initializer_list>
#include <memory>

class QHBoxLayout;
class QTableWidget;

namespace vorkan::core {
class Database;
class TMyRecordList;
} // namespace vorkan::core
namespace vorkan::records {
class TR_Visita;
}

namespace vorkan::forms {

class ListeVisita;

// A section of the medical visit that shows one sub-record list of the visit: its grid with
// the new, change and remove buttons above it. The buttons change the list in memory; the
// visit's save writes it. The window lays the section into its side-menu page.
class SezioneSottorecord : public QWidget
{
    Q_OBJECT
public:
    // The grid's and buttons' names, the grid's columns, what the buttons tell and the
    // grid's least height (0 for none).
    struct Testi {
        const char16_t *griglia;
        QStringList colonne;
        const char16_t *aggiungi, *modifica, *cancella;
        const char16_t *nessunoModifica, *nessunoCancella, *domanda;
        int altezzaMinima = 90;
    };
    SezioneSottorecord(QWidget *parent, const Testi &testi);

    // Nothing to look up: the dialogs read their lists.
    void Prepara() { }
    // The lists of the visit the section works on from now on, which the window owns.
    void Imposta(ListeVisita &liste, records::TR_Visita &visita);
    // The grid from the list.
    void Mostra();
    // The buttons have already written into the list: nothing to store, nothing to refuse.
    [[nodiscard]] QString Memorizza() { return {}; }

signals:
    // A record was added, changed or removed.
    void Modificata();
    // An import button (AggiungiImportazioni) was pressed: the window imports from the source.
    void ImportazioneRichiesta(FonteImportazione fonte);

protected:
    // Whether the new button may add a record; a refusal is told here.
    virtual bool PuoAggiungere() const { return true; }
    // The section's list among the visit's.
    virtual core::TMyRecordList &Lista(ListeVisita &liste) const = 0;
    // A record of the list's class for the visit and company, as the new button gives it.
    virtual std::unique_ptr<core::TMyRecord> NuovoRecord(core::Database *db, int visita, int azienda) const = 0;
    // The record a row of the grid shows, the list's cursor left on it; nullptr when the row
    // shows none (modifica: the change button's test).
    virtual core::TMyRecord *RecordDellaRiga(ListeVisita &liste, int riga, bool modifica) = 0;
    // The grid from the list.
    virtual void RiempiGriglia(ListeVisita &liste) = 0;
    // The list's dialog on the record (nuovo: being added); true when confirmed.
    virtual bool DialogoSottorecord(core::TMyRecord &record, bool nuovo) = 0;

    // Import buttons after the remove button, in this order.
    struct Importazione {
        const char16_t *nome, *testo;
        FonteImportazione fonte;
    };
    void AggiungiImportazioni(std::initializer_list<Importazione> importazioni);

    QTableWidget *Griglia() const { return m_griglia; }
    // The row of the buttons above the grid, ending in its stretch.
    QHBoxLayout *RigaPulsanti() const { return m_pulsanti; }
    // The lists set by Imposta; nullptr before.
    ListeVisita *Liste() const { return m_liste; }
    int CodiceVisita() const;
    int CodiceAzienda() const;

private:
    core::TMyRecord *recordDellaRiga(int riga, bool modifica);
    void Aggiungi();
    void Modifica();
    void Cancella();

    Testi m_testi;
    QTableWidget *m_griglia;
    QHBoxLayout *m_pulsanti;
    ListeVisita *m_liste = nullptr;
    records::TR_Visita *m_visita = nullptr;
};

// A section over one many-row list of the visit: R its record class, lista its accessor
// among the visit's lists.
template<class R, auto lista> class SezioneListaVisita : public SezioneSottorecord
{
public:
    using SezioneSottorecord::SezioneSottorecord;

protected:
    core::TMyRecordList &Lista(ListeVisita &liste) const override { return (liste.*lista)(); }
    std::unique_ptr<core::TMyRecord> NuovoRecord(core::Database *db, int visita, int azienda) const override
    {
        auto r = std::make_unique<R>(core::tstrInsert, db);
        r->SetCOD_VIS(visita);
        r->SetCOD_AZI(azienda);
        return r;
    }
};

} // namespace vorkan::forms
