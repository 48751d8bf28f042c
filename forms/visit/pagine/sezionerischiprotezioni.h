#pragma once

#include "forms/visit/fonteimportazione.h"

#include <QWidget>

namespace vorkan::core {
class TMyRecord;
}
namespace vorkan::records {
class TR_Visita;
class TRL_Vis_Protezione;
class TRL_Vis_Rischio;
} // namespace vorkan::records

namespace vorkan::forms {

class ListeVisita;
class SezioneSottorecord;

// "Rischi - Protezioni": the visit's risks, protective equipment and carcinogens, each grid
// with its new, change and remove buttons, the risks and the equipment with their check
// lists too, and the risks' import buttons. The buttons change the lists in memory; the
// visit's save writes them. The window hears the import buttons and asks the section to
// import with what it knows of the visit, and hears when the risks change (the
// ionising-radiation page follows them).
class SezioneRischiProtezioni : public QWidget
{
    Q_OBJECT
public:
    enum class Lista {
        Rischi,
        Protezioni,
        Cancerogeni,
    };

    explicit SezioneRischiProtezioni(QWidget *parent);

    // Nothing to look up: the dialogs read their lists.
    void Prepara() { }
    // The lists of the visit the section works on from now on, which the window owns.
    void Imposta(ListeVisita &liste, records::TR_Visita &visita);
    // The three grids from the lists.
    void Mostra();
    // Replaces the risks with the source's (no standard protocol): after the check of the
    // main job role and the question when the list is not empty; the source is read whole
    // before the list changes, then the grid is shown again and the change told. Only the
    // list changes; the save writes it. True when it was replaced; a source that cannot be
    // read is told and changes nothing.
    bool ImportaRischi(FonteImportazione fonte, const ContestoImportazione &contesto);
    // The buttons have already written into the lists: nothing to store, nothing to refuse.
    [[nodiscard]] QString Memorizza() { return {}; }

signals:
    // A record was added, changed or removed.
    void Modificata();
    // The risks were changed by the section's buttons.
    void RischiModificati();
    // A risk import button was pressed: the window imports the risks from the source.
    void ImportazioneRichiesta(FonteImportazione fonte);

protected:
    // The list's dialog on the record (nuovo: being added); true when confirmed.
    virtual bool DialogoSottorecord(Lista lista, core::TMyRecord &record, bool nuovo);
    // The check lists over the risks and the equipment; true when confirmed.
    virtual bool SceltaRischiMultipli(records::TRL_Vis_Rischio &rischi);
    virtual bool SceltaProtezioniMultiple(records::TRL_Vis_Protezione &protezioni);

private:
    SezioneSottorecord *m_rischi, *m_protezioni, *m_cancerogeni;
    ListeVisita *m_liste = nullptr;
    records::TR_Visita *m_visita = nullptr;
};

} // namespace vorkan::forms
