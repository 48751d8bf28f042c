/*
 * Edits the single row of default answers for the physiological anamnesis. The table kDomande
 * drives everything: for each question it names the list, its label, the kind of code that fills
 * it and the accessors of the record, so the constructor, Carica and I_ConfermaClick can loop over
 * it instead of repeating code per question. Liste runs parallel to kDomande by index. The donor
 * and drug-use lists have fixed entries and are handled separately in each of those steps. Carica
 * has to run before confirming, as it supplies the entries.
 */
#include "forms/registry/f_default_anamnesi_fisiologica.h"

#include "core/base/notificatore.h"
#include "core/codes/tipitabella.h"
#include "core/codes/widgets/caricacomponente.h"

#include "forms/registry/voci.h"
#include "records/company/predefiniti.h"

#include <QComboBox>
#include <QDialogButtonBox>

#include <QGridLayout>

#include <QLabel>

#include <QVBoxLayout>

#include <array>

namespace vorkan::forms {

namespace {

using AnamnesiPredefinita = records::TR_Default_Anamnesi_Personale;
using T = core::TipoTabella;

// One question answered by an entry of a code-table kind.
struct Domanda {
    const char16_t *controllo;
    const char16_t *etichetta;
    T tipo;
    // Pointers to the getter and setter of the question's column. They let a loop read or write
    // the record without knowing the column, through the syntax (r.*leggi)() and
    // (r.*scrivi)(code).
    int (AnamnesiPredefinita::*leggi)() const;
    void (AnamnesiPredefinita::*scrivi)(int);
};

// Builds one entry from the column name, so that the getter and setter cannot get out of step. For
// PARTO it yields the control name "MLCB_Parto", the kind T::Parto and the pointers to GetPARTO
// and SetPARTO. Adjacent string literals are joined by the compiler, hence no operator after the
// prefix.
#define VORKAN_DOMANDA(col, nome, etichetta, tipo)                                                                     \
    {                                                                                                                  \
        u"MLCB_" nome, etichetta, T::tipo, &AnamnesiPredefinita::Get##col, &AnamnesiPredefinita::Set##col              \
    }
// The size must follow the number of entries: with a larger size the missing ones would be filled
// with null pointers, which the loops would then use. Two questions may share one kind, as the two
// on abortions do, because each has its own column.
const std::array<Domanda, 23> kDomande = {{
    VORKAN_DOMANDA(CON_GEN, u"CondizioniGenerali", u"Condiz. generali", CondizioniGenerali),
    VORKAN_DOMANDA(STR_SCH, u"StrutturaScheletrica", u"Strutt. scheletr.", StrutturaScheletrica),
    VORKAN_DOMANDA(PARTO, u"Parto", u"Parto", Parto),
    VORKAN_DOMANDA(SVI_PSI, u"SvilPsicoFis", u"Svil. psicofisico", SviluppoPsicofisico),
    VORKAN_DOMANDA(ATT_FIS, u"AttFis", u"Attività fisica", AttivitaFisica),
    VORKAN_DOMANDA(FOR_MAN, u"Mangiatore", u"Dieta", Mangiatore),
    VORKAN_DOMANDA(DIGEST, u"Digestione", u"Digestione", Digestione),
    VORKAN_DOMANDA(CAFFE, u"Caffe", u"Consuma caffè", Caffe),
    VORKAN_DOMANDA(BEVIT, u"Bevitore", u"Bevitore/trice", Bevitore),
    VORKAN_DOMANDA(FUMAT, u"Fumatore", u"Fumatore/trice", Fumatore),
    VORKAN_DOMANDA(ALV_REG, u"AlvoRegolare", u"Alvo", AlvoRegolare),
    VORKAN_DOMANDA(GRUPPO, u"Gruppo", u"Gruppo sang.", GruppoSanguigno),
    VORKAN_DOMANDA(RH, u"RH", u"RH", RH),
    VORKAN_DOMANDA(DIU_REG, u"Diuresi", u"Diuresi", Diuresi),
    VORKAN_DOMANDA(SONNO, u"Sonno", u"Sonno", Sonno),
    VORKAN_DOMANDA(USO_FAR, u"UsoFarmaci", u"Uso farmaci", UsoFarmaci),
    VORKAN_DOMANDA(MENAR, u"Menarca", u"Menarca", Menarca),
    VORKAN_DOMANDA(MENOP, u"Menopausa", u"Menopausa", Menopausa),
    VORKAN_DOMANDA(ABORT_S, u"AbortiSpontanei", u"Aborti spont.", Aborti),
    VORKAN_DOMANDA(ABORT_V, u"AbortiVolontari", u"Aborti volontari", Aborti),
    VORKAN_DOMANDA(MESTR, u"Mestruazioni", u"Mestruazioni", Mestruazioni),
    VORKAN_DOMANDA(GRAVI, u"Gravidanza", u"Gravidanza", Gravidanza),
    VORKAN_DOMANDA(CONTR, u"UsoContraccettivi", u"Uso contracc.", UsoContraccettivi),
}};
#undef VORKAN_DOMANDA

QComboBox *nuovaLista(QWidget *parent, const QString &nome)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(nome);
    combo->setMinimumWidth(180);
    return combo;
}

} // namespace

TF_Default_Anamnesi_Fisiologica::TF_Default_Anamnesi_Fisiologica(QWidget *parent)
    : DialogoConferma(parent, u"I_Conferma"_qs, u"I_Annulla"_qs)
{
    setObjectName(u"F_Default_Anamnesi_Fisiologica"_qs);
    setWindowTitle(u"Default Anamnesi Fisiologica"_qs);
    auto *griglia = new QGridLayout;
    QList<QWidget *> tasti;
    int posizione = 0;
    // Lays the questions out in blocks of 13 rows, each block taking two grid columns for label
    // and list. RH has position 12 and closes the first block at row 12, column 0; the donor at
    // position 13 opens the second at row 0, column 2. Adding also records the tab order.
    const auto aggiungi = [&](const QString &etichetta, QComboBox *combo) {
        const int riga = posizione % 13, colonna = (posizione / 13) * 2;
        griglia->addWidget(new QLabel(etichetta, this), riga, colonna);
        griglia->addWidget(combo, riga, colonna + 1);
        tasti << combo;
        ++posizione;
    };
    for (const Domanda &d : kDomande) {
        // Only the lists of kDomande are appended, which keeps Liste[i] matched to kDomande[i].
        // Putting the donor in here would shift every list after RH.
        Liste << nuovaLista(this, QString::fromUtf16(d.controllo));
        aggiungi(QString::fromUtf16(d.etichetta), Liste.last());
        // The donor comes after RH, in the order of the table's columns.
        if (d.tipo == T::RH) {
            MLCB_Donatore = nuovaLista(this, u"MLCB_Donatore"_qs);
            aggiungi(u"Donatore"_qs, MLCB_Donatore);
        }
    }
    MLCB_UsoDroghe = nuovaLista(this, u"MLCB_UsoDroghe"_qs);
    aggiungi(u"Uso droghe"_qs, MLCB_UsoDroghe);

    auto *nota = new QLabel(u"NOTA BENE : I valori verranno impostati solo per le prime visite mediche di un \n"
                            u"dipendente (non per quelle duplicate)"_qs,
                            this);
    nota->setObjectName(u"L_Nota"_qs);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(griglia);
    layout->addWidget(nota);
    layout->addWidget(Pulsanti());
    InstradaTasti(tasti);
}

// Finds a list by its object name, for example "MLCB_Sonno"; the result is null if there is none.
QComboBox *TF_Default_Anamnesi_Fisiologica::Lista(const QString &nome) const { return findChild<QComboBox *>(nome); }

// First fills all lists, then selects the stored answers. It is meant to run once per dialog,
// because the fixed entries are appended and a second call would add them again.
bool TF_Default_Anamnesi_Fisiologica::Carica()
{
    for (size_t i = 0; i < kDomande.size(); ++i) {
        core::TRL_Tabelle voci(kDomande[i].tipo);
        const core::Esito e = core::CaricaComponente(voci, Liste[int(i)]);
        if (!e.ok) {
            core::MostraMessaggio(e.messaggio, {core::mbOk}, core::TipoMessaggio::Errore, e.dettagli);
            return false;
        }
        // Leaves the list without a choice, which is what the user sees if no defaults have been
        // stored yet.
        Liste[int(i)]->setCurrentIndex(-1);
    }
    // The donor's items carry the stored code: "No" is 2, "Sì" 1, the empty item 0.
    MLCB_Donatore->addItem(u"No"_qs, 2);
    MLCB_Donatore->addItem(u"Sì"_qs, 1);
    MLCB_Donatore->addItem(QString(), 0);
    MLCB_Donatore->setCurrentIndex(-1);
    MLCB_UsoDroghe->addItem(QString(), 0);
    MLCB_UsoDroghe->addItem(u"Sì"_qs, 1);
    MLCB_UsoDroghe->addItem(u"No"_qs, 2);
    MLCB_UsoDroghe->setCurrentIndex(-1);

    // A table holding several rows shows its first; saving leaves it with one.
    records::TRL_Default_Anamnesi_Personale righe;
    if (!righe.CaricaTutti({}, false)) {
        // CaricaTutti returns false both for an empty table and for a failed read; only the error
        // text tells them apart. An empty table is a normal start.
        if (righe.GetUltimoErrore().isEmpty())
            return true;
        MostraErroreLettura(righe.GetUltimoErrore());
        return false;
    }
    const AnamnesiPredefinita &r = *righe.Elemento(0);
    for (size_t i = 0; i < kDomande.size(); ++i) {
        core::TRL_Tabelle voci(kDomande[i].tipo);
        const core::Esito e = core::SelezionaCodice(Liste[int(i)], voci, (r.*kDomande[i].leggi)());
        if (!e.ok) {
            core::MostraMessaggio(e.messaggio, {core::mbOk}, core::TipoMessaggio::Errore, e.dettagli);
            return false;
        }
    }
    // The entries carry int data, so the stored code is converted to int before the search. The
    // search goes by code and not by position, so the different order of entries in the two lists
    // does not matter; an unknown code gives -1 and clears the choice.
    MLCB_Donatore->setCurrentIndex(MLCB_Donatore->findData(int(r.GetAVIS())));
    MLCB_UsoDroghe->setCurrentIndex(MLCB_UsoDroghe->findData(int(r.GetUSO_DRO())));
    return true;
}

void TF_Default_Anamnesi_Fisiologica::I_ConfermaClick()
{
    // A fresh row is built from the boxes instead of changing the loaded one, since the table's
    // content is replaced as a whole.
    AnamnesiPredefinita riga(core::tstrInsert);
    for (size_t i = 0; i < kDomande.size(); ++i)
        (riga.*kDomande[i].scrivi)(CodiceScelto(Liste[int(i)]));
    riga.SetAVIS(quint8(CodiceScelto(MLCB_Donatore)));
    riga.SetUSO_DRO(quint8(CodiceScelto(MLCB_UsoDroghe)));
    // The table has no key: it is emptied and its one row written, in one unit of work.
    records::TRL_Default_Anamnesi_Personale lista;
    // After a failed write the dialog stays open with the answers still in it, so the user can try
    // again.
    if (!lista.SostituisciTutti({&riga})) {
        MostraErroreMemorizzazione(lista.GetUltimoErrore());
        return;
    }
    accept();
}

bool ApriDefaultAnamnesiFisiologica(QWidget *parent) { return ApriDialogo<TF_Default_Anamnesi_Fisiologica>(parent); }

} // namespace vorkan::forms
