/*
 * Builds the spirometry page and keeps its value edits in m_valori, keyed by the root of a kRighe
 * row plus "_M", "_T" or "_SC"; reading, writing and recalculation go through these keys. Prepara
 * connects the edits to RicalcolaPercentuali and the user's choice of an outcome to EsitoScelto.
 * RiempiEsiti must fill the outcomes before one can be selected: ImpostaEsito selects without a
 * signal, ScegliEsito emits it too. Curves reach their label through MostraCurva, given as an
 * image or loaded from file by MostraCurvaSalvata.
 */
#include "forms/visit/pagine/paginaspirometria.h"

#include "core/base/conversioni_sicure.h"
#include "core/base/notificatore.h"
#include "core/codes/tabelle.h"
#include "core/documents/nomiesami.h"
#include "core/ui/aiutiinput.h"
#include "core/ui/ml_controlli.h"
#include "forms/registry/combotabella.h"
#include "forms/visit/f_visita_costruzione.h"
#include "forms/visit/vocetabellavisita.h"
#include "forms/visit/pagine/costruzionepagine.h"
#include "forms/visit/registro.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QPixmap>

#include <iterator>

namespace vorkan::forms {

using namespace costruzionevisita;

namespace {

// The root, not the caption, forms the object names and keys: the row shown as "FEF 25%-75%" is
// reached as "PEF_2575_M", and "M_FVC_M" is a different value from "FVC_M".
struct RigaSpirometria {
    const char16_t *radice;
    const char16_t *parametro;
    const char16_t *unita;
};
constexpr RigaSpirometria kRighe[] = {
    {u"M_FVC", u"Miglior FVC", u"L"},   {u"M_FEV1", u"Miglior FEV1", u"L"}, {u"FVC", u"FVC", u"L"},
    {u"FEV1_FVC", u"FEV1/FVC %", u"%"}, {u"PEF", u"PEF", u"L/s"},           {u"PEF_2575", u"FEF 25%-75%", u"L/s"},
    {u"FEF_25", u"FEF 25%", u"L/s"},    {u"FEF_50", u"FEF 50%", u"L/s"},    {u"FEF_75", u"FEF 75%", u"L/s"},
};

} // namespace

PaginaSpirometria::PaginaSpirometria(QWidget *parent)
    : PaginaCampi(parent, u"TS_Spirometria"_qs, GruppoCampi::Spirometria, CampiDellaFinestra{})
{
    QWidget *p = this;
    auto *v = new QVBoxLayout(p);
    auto *g = new QGridLayout;
    v->addLayout(g);
    QLabel *esito = Etichetta(p, u"L_EsitoSpiro"_qs, u"Esito"_qs);
    MLCB_EsitoSpiro = Crea<core::TML_ComboBox>(p, u"MLCB_EsitoSpiro"_qs);
    SB_AddRisSpirometria = PulsanteNuovaVoce(p, u"SB_AddRisSpirometria"_qs);
    Riga(g, esito, MLCB_EsitoSpiro, SB_AddRisSpirometria);
    L_FEF_25 = Etichetta(p, u"L_FEF_25"_qs, u"FEF 25%"_qs);
    L_FEF_50 = Etichetta(p, u"L_FEF_50"_qs, u"FEF 50%"_qs);
    L_FEF_75 = Etichetta(p, u"L_FEF_75"_qs, u"FEF 75%"_qs);
    auto *fef = new QHBoxLayout;
    for (QLabel *l : {L_FEF_25, L_FEF_50, L_FEF_75})
        fef->addWidget(l);
    fef->addStretch();
    g->addLayout(fef, g->rowCount(), 0, 1, 3);
    g->setColumnStretch(1, 1);

    // The values: measured, predicted, and the percentage computed from them.
    auto *valori = new QGridLayout;
    int colonna = 0;
    for (const char16_t *titolo : {u"Parametro", u"UN. Mis.", u"Mis.", u"Teor.", u"% T."})
        valori->addWidget(new QLabel(QString::fromUtf16(titolo), p), 0, colonna++);
    for (int r = 0; r < int(std::size(kRighe)); ++r) {
        const QString radice = QString::fromUtf16(kRighe[r].radice);
        valori->addWidget(new QLabel(QString::fromUtf16(kRighe[r].parametro), p), r + 1, 0);
        valori->addWidget(new QLabel(QString::fromUtf16(kRighe[r].unita), p), r + 1, 1);
        int c = 2;
        // The suffixes follow the headings: c starts at 2, so measured goes to column 2, predicted
        // to 3 and the percentage to 4. Changing their order would make the wrong edit read only.
        for (const char16_t *suffisso : {u"_M", u"_T", u"_SC"}) {
            auto *e = Crea<core::TML_Edit>(p, u"MLE_"_qs + radice + QString::fromUtf16(suffisso));
            e->setMaximumWidth(70);
            if (c == 4) {
                // The percentage is computed: read only, never in the tab order.
                e->setReadOnly(true);
                e->setFocusPolicy(Qt::NoFocus);
            } else {
                core::ApplicaFiltroTasti(e, core::FiltroTasti::NumeroVirgola);
            }
            m_valori.insert(radice + QString::fromUtf16(suffisso), e);
            valori->addWidget(e, r + 1, c++);
        }
    }
    // The first row after the values: the headings take row 0 and the nine parameters rows 1 to 9,
    // so this is 10. Height and weight then land on rows 10 and 11, and the employee's text spans
    // both beside them.
    const int ultima = int(std::size(kRighe)) + 1;
    // The table holds the addresses of the member pointers, so the loop can create each edit and
    // store it in its member.
    for (const auto &[edit, nome, testo] : {std::tuple{&MLE_AltezzaAudio, u"MLE_AltezzaAudio", u"Altezza"},
                                            std::tuple{&MLE_PesoAudio, u"MLE_PesoAudio", u"Peso"}}) {
        *edit = Crea<core::TML_Edit>(p, QString::fromUtf16(nome));
        (*edit)->setMaximumWidth(70);
        core::ApplicaFiltroTasti(*edit, core::FiltroTasti::NumeroIntero);
        const int r = valori->rowCount();
        valori->addWidget(new QLabel(QString::fromUtf16(testo), p), r, 0);
        valori->addWidget(*edit, r, 2);
    }
    L_AltezzaDipendente = Etichetta(p, u"L_AltezzaDipendente"_qs, QString());
    valori->addWidget(L_AltezzaDipendente, ultima, 3, 2, 2);
    valori->setColumnStretch(5, 1);
    v->addLayout(valori);

    // The last argument runs from 0 to 3, one for each instrument program; the one before it is 0
    // for export, 1 for import and 2 for reopening.
    BarraStrumentiVisita spiro = NuovaBarraStrumenti(p, u"P_StrumentiSpirometria", *this);
    spiro.Aggiungi(u"I_EspSpiro2000", u"Esporta Spiro2000"_qs, 0, 0);
    spiro.Aggiungi(u"I_ImpSpiro2000", u"Importa Spiro2000"_qs, 1, 0);
    spiro.Aggiungi(u"I_EspWinSpiroPro", u"Esporta WinSpiroPro"_qs, 0, 1);
    spiro.Aggiungi(u"I_ImpWinSpiroPro", u"Importa WinSpiroPro"_qs, 1, 1);
    spiro.Aggiungi(u"I_RiapriWinSpiroPro", u"Riapri WinSpiroPro"_qs, 2, 1);
    spiro.Aggiungi(u"I_EspMirSpiro", u"Esporta MIR Spiro"_qs, 0, 2);
    spiro.Aggiungi(u"I_ImpMirSpiro", u"Importa MIR Spiro"_qs, 1, 2);
    spiro.Aggiungi(u"I_EspPTFSuite", u"Esporta PTFSuite"_qs, 0, 3);
    spiro.Aggiungi(u"I_ImpPTFSuite", u"Importa PTFSuite"_qs, 1, 3);
    spiro.griglia->setColumnStretch(4, 1);
    v->addWidget(spiro.barra);
    L_Spiro2000_Finito = Etichetta(p, u"L_Spiro2000_Finito"_qs, u"Esame Spiro2000 terminato"_qs);
    v->addWidget(L_Spiro2000_Finito);
    // The spirometry curve of the instrument program.
    I_FVC_WinSpiroPro = Etichetta(p, u"I_FVC_WinSpiroPro"_qs, QString());
    I_FVC_WinSpiroPro->setMinimumSize(240, 180);
    // The picture is stretched to the label's size without keeping its proportions. The minimum
    // size holds the space while there is no curve.
    I_FVC_WinSpiroPro->setScaledContents(true);
    v->addWidget(I_FVC_WinSpiroPro);
    v->addStretch(1);
    // The outcome is copied into the result value, the new entry confirmed or not.
    connect(SB_AddRisSpirometria, &QToolButton::clicked, this, [this] {
        using T = core::TipoTabella;
        // m_db is read at the click, so ImpostaDatabase may be called after construction. Without
        // a new code the list is not refilled, but the signal below is still emitted.
        if (const std::optional<int> codice = NuovaVoceTabella(T::Spirometria, ModoVoce::Combo, MLCB_EsitoSpiro, m_db))
            RiempiConNuovaVoce({MLCB_EsitoSpiro}, int(T::Spirometria), *codice, m_db);
        emit EsitoScelto();
    });
}

// To be called once, since a second call would double the connections and each choice would emit
// EsitoScelto twice.
void PaginaSpirometria::Prepara()
{
    for (auto it = m_valori.cbegin(); it != m_valori.cend(); ++it)
        if (!it.key().endsWith(u"_SC"_qs))
            connect(it.value(), &QLineEdit::textChanged, this, &PaginaSpirometria::RicalcolaPercentuali);
    for (core::TML_Edit *e : {MLE_AltezzaAudio, MLE_PesoAudio})
        connect(e, &QLineEdit::textChanged, this, &PaginaSpirometria::RicalcolaPercentuali);
    // activated comes only from the user's choice, not from setCurrentIndex, so selecting a stored
    // outcome does not emit EsitoScelto.
    connect(MLCB_EsitoSpiro, &QComboBox::activated, this, &PaginaSpirometria::EsitoScelto);
    PaginaCampi::Prepara();
}

void PaginaSpirometria::Imposta(bool nuoveVoci)
{
    L_Spiro2000_Finito->hide();
    SB_AddRisSpirometria->setVisible(nuoveVoci);
}

// Changes only the three labels under the outcome. The captions in the value grid and the keys of
// m_valori keep their FEF names.
void PaginaSpirometria::UsaNomiMef()
{
    L_FEF_25->setText(u"MEF 25%"_qs);
    L_FEF_50->setText(u"MEF 50%"_qs);
    L_FEF_75->setText(u"MEF 75%"_qs);
}

// Fills the list from entries already loaded, while the other overload takes the database.
void PaginaSpirometria::RiempiEsiti(const core::TRL_Tabelle &voci)
{
    RiempiCombiDaTabelle({{MLCB_EsitoSpiro, int(core::TipoTabella::Spirometria)}}, voci);
}

void PaginaSpirometria::RiempiEsiti(core::Database *db)
{
    RiempiComboTabella(MLCB_EsitoSpiro, int(core::TipoTabella::Spirometria), db);
}

QString PaginaSpirometria::Valore(const QString &colonna) const
{
    // value() gives a null pointer for an unknown key, which becomes an empty text here and a
    // write without effect in ImpostaValore.
    const core::TML_Edit *e = m_valori.value(colonna);
    return e ? e->text() : QString();
}

void PaginaSpirometria::ImpostaValore(const QString &colonna, const QString &testo)
{
    if (core::TML_Edit *e = m_valori.value(colonna))
        e->setText(testo);
}

QString PaginaSpirometria::Altezza() const { return MLE_AltezzaAudio->text(); }

QString PaginaSpirometria::Peso() const { return MLE_PesoAudio->text(); }

// An empty text leaves the edit as it is, so height and weight can be given separately.
void PaginaSpirometria::MostraAltezzaPeso(const QString &altezza, const QString &peso)
{
    if (!altezza.isEmpty())
        MLE_AltezzaAudio->setText(altezza);
    if (!peso.isEmpty())
        MLE_PesoAudio->setText(peso);
}

void PaginaSpirometria::MostraDatiDipendente(const QString &testo) { L_AltezzaDipendente->setText(testo); }

bool PaginaSpirometria::ImpostaEsito(int codice)
{
    // The combo is moved in either case: a negative index clears the selection and the method
    // returns false. The text overload instead keeps the current selection when nothing matches.
    MLCB_EsitoSpiro->setCurrentIndex(core::CercaOggettoCombo(MLCB_EsitoSpiro, codice));
    return MLCB_EsitoSpiro->currentIndex() >= 0;
}

bool PaginaSpirometria::ImpostaEsito(const QString &testo)
{
    // The whole text must match apart from letter case; spaces are not trimmed, and the first of
    // several equal entries is taken.
    for (int i = 0; i < MLCB_EsitoSpiro->count(); ++i)
        if (MLCB_EsitoSpiro->itemText(i).compare(testo, Qt::CaseInsensitive) == 0) {
            MLCB_EsitoSpiro->setCurrentIndex(i);
            return true;
        }
    return false;
}

void PaginaSpirometria::ScegliEsito(int codice)
{
    (void)ImpostaEsito(codice);
    // Emitted after the selection, so a receiver that calls Esito reads the updated combo.
    emit EsitoScelto();
}

QString PaginaSpirometria::Esito() const { return MLCB_EsitoSpiro->currentText(); }

void PaginaSpirometria::MostraCurva(const QImage &curva) { I_FVC_WinSpiroPro->setPixmap(QPixmap::fromImage(curva)); }

// No folder or no file for the date is a normal case and ends without a message, leaving the label
// untouched. Only a file that exists but cannot be loaded is logged and reported to the user.
void PaginaSpirometria::MostraCurvaSalvata(const QString &cartella, const QDate &dataVisita)
{
    if (cartella.isEmpty())
        return;
    const QString file = core::GeneraNomeFileSpirometria(cartella, dataVisita);
    if (!QFileInfo::exists(file))
        return;
    QImage immagine;
    if (!immagine.load(file)) {
        // The window opens all the same.
        qCWarning(registroVisita).noquote() << "spirometry curve not readable:" << file;
        core::MostraMessaggio(u"Impossibile leggere l'immagine della curva spirometrica \"%1\": il file è "
                              u"danneggiato."_qs.arg(file),
                              {core::mbOk}, core::TipoMessaggio::Errore);
        return;
    }
    MostraCurva(immagine);
}

// Recomputes all the rows at any change, since the signal does not tell which edit it came from.
// The values pass as texts, so parsing them and handling empty ones is left to TestoPercentuale.
void PaginaSpirometria::RicalcolaPercentuali()
{
    for (const RigaSpirometria &r : kRighe) {
        const QString radice = QString::fromUtf16(r.radice);
        ImpostaValore(radice + u"_SC"_qs, core::TestoPercentuale(Valore(radice + u"_M"_qs), Valore(radice + u"_T"_qs)));
    }
}

} // namespace vorkan::forms
