/*
 * Adds to the common list section what allergies need: a button for choosing several at once and
 * three boxes for the kind of allergy. The grid mirrors the visit's allergy list, and each row
 * keeps the allergy's code in its first cell, which is how a selected row is traced back to its
 * record. The boxes follow the list too, and can be ticked only while it has entries. After a
 * confirmed multiple choice the section is shown again and then reports the change.
 */
#include "forms/visit/pagine/sezioneallergie.h"

#include "core/ui/ml_controlli.h"
#include "forms/visit/cellesottorecord.h"
#include "forms/visit/dialoghisottorecordmultipli.h"
#include "forms/visit/dialoghisottorecordvoci.h"
#include "forms/visit/f_visita_costruzione.h"

#include <QBoxLayout>
#include <QTableWidget>
#include <QToolButton>

namespace vorkan::forms {

using namespace cellesottorecord;

SezioneAllergie::SezioneAllergie(QWidget *parent)
    : SezioneListaVisita(parent, {u"ASG_Allergie",
                                  {u"Allergia"_qs, u"Note"_qs},
                                  u"SB_AddAllergia",
                                  u"SB_EditAllergia",
                                  u"SB_DelAllergia",
                                  u"Nessuna allergia selezionata.",
                                  u"Nessuna allergia selezionata.",
                                  u"Sei sicuro di voler cancellare l'allergia selezionata?"})
{
    // The section sits among the page's other fields: the page gives the margins.
    auto *v = static_cast<QVBoxLayout *>(layout());
    v->setContentsMargins(0, 0, 0, 0);
    QToolButton *b = costruzionevisita::Pulsante(this, u"SB_GesAllergie"_qs, u"Scelta multipla"_qs);
    // Inserting at count minus one puts the button before the row's last item: in a row of four
    // items it takes index 3 and the old last item moves to 4.
    RigaPulsanti()->insertWidget(RigaPulsanti()->count() - 1, b);
    connect(b, &QToolButton::clicked, this, &SezioneAllergie::SceltaMultipla);

    auto *tipi = new QHBoxLayout;
    const std::pair<core::TML_CheckBox **, const char16_t *> caselle[] = {{&MLChB_Asmigene, u"Asmigene"},
                                                                         {&MLChB_Rinocongiuntiviti, u"Rinocongiuntiviti"},
                                                                         {&MLChB_Dermatologiche, u"Dermatologiche"}};
    // The same word gives the caption and the object name, so "Asmigene" becomes MLChB_Asmigene.
    // Changing a caption here would also rename the box for any code that finds it by name.
    for (const auto &[casella, testo] : caselle) {
        *casella = costruzionevisita::Crea<core::TML_CheckBox>(this, u"MLChB_"_qs + QString::fromUtf16(testo));
        (*casella)->setText(QString::fromUtf16(testo));
        tipi->addWidget(*casella);
    }
    tipi->addStretch();
    v->addLayout(tipi);
}

core::TMyRecord *SezioneAllergie::RecordDellaRiga(ListeVisita &liste, int riga, bool)
{
    // A row without a positive code stands for no allergy, so the caller gets null and has to
    // allow for it.
    const int codice = CodiceCella(Griglia(), riga, 0);
    if (codice <= 0)
        return nullptr;
    // The allergy's code is searched together with the visit and the company, which the section
    // holds and the grid doesn't show.
    core::TFiltroVisitaAllergia f;
    f.SetCOD_VIS(CodiceVisita());
    f.SetCOD_AZI(CodiceAzienda());
    f.SetCOD_ALL(codice);
    return liste.Allergie().Trova(f);
}

void SezioneAllergie::RiempiGriglia(ListeVisita &liste)
{
    QTableWidget *g = Griglia();
    records::TRL_Vis_Allergie &lista = liste.Allergie();
    SvuotaGrigliaSottorecord(g, lista.Conta());
    for (int i = 0; i < lista.Conta(); ++i) {
        records::TR_Vis_Allergia *a = lista.Elemento(i);
        // The code stored beside the description is the one RecordDellaRiga reads back; without it
        // the row could be neither edited nor deleted.
        CellaSottorecord(g, i, 0, DescrizioneVoce(a->GetAllergia()), a->GetCOD_ALL());
        CellaSottorecord(g, i, 1, a->GetNOT_ALL());
    }
    // When the last allergy goes, the boxes are cleared as well as disabled, so no kind stays
    // ticked for a visit without allergies. While there are entries, the ticks are left as they
    // are.
    const bool conAllergie = lista.Conta() > 0;
    for (core::TML_CheckBox *b : {MLChB_Asmigene, MLChB_Rinocongiuntiviti, MLChB_Dermatologiche}) {
        b->setEnabled(conAllergie);
        if (!conAllergie)
            b->setChecked(false);
    }
}

bool SezioneAllergie::DialogoSottorecord(core::TMyRecord &record, bool)
{
    // The cast isn't checked at run time: the record must be a TR_Vis_Allergia, as the ones from
    // RecordDellaRiga are.
    return ApriAllergiaVisita(static_cast<records::TR_Vis_Allergia &>(record), this);
}

bool SezioneAllergie::SceltaAllergieMultiple(records::TRL_Vis_Allergie &lista)
{
    return ApriAllergieMultipleVisita(lista, CodiceAzienda(), CodiceVisita(), this);
}

void SezioneAllergie::SceltaMultipla()
{
    // Without lists there is nothing to choose from, and a choice that isn't confirmed ends here,
    // with no refresh and no change reported.
    if (!Liste() || !SceltaAllergieMultiple(Liste()->Allergie()))
        return;
    // Shown again before the signal, so whoever receives Modificata finds the section already up
    // to date.
    Mostra();
    emit Modificata();
}

} // namespace vorkan::forms
