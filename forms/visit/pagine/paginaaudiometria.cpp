/*
 * Builds the audiometry page and keeps its dependent parts in step: the graph follows the
 * thresholds, the rest hours follow the rest choice, and the result text follows the
 * classifications. The thresholds live in one flat list ordered by path and then frequency, and
 * the graph, the defaults and the Albera Beatrice calculation address it by index. The constructor
 * makes the widgets, CostruisciCampiMancanti completes the fields found by name, Prepara fills
 * lists and connects signals, and Mostrata brings everything in line with the visit shown. Text
 * set in code does not redraw the graph, so methods that write thresholds in bulk call
 * AggiornaGrafico themselves.
 */
#include "forms/visit/pagine/paginaaudiometria.h"

#include "core/base/interruttori.h"
#include "core/base/notificatore.h"
#include "core/codes/opzionivisita.h"
#include "core/codes/widgets/caricaopzioni.h"
#include "core/files/cartelle.h"
#include "core/files/filedatabase.h"
#include "core/ui/aiutiinput.h"
#include "core/ui/ml_controlli.h"
#include "forms/visit/f_visita_costruzione.h"
#include "forms/visit/grafico_audiometria.h"
#include "forms/visit/pagine/costruzionepagine.h"
#include "forms/visit/sceltevisita.h"
#include "forms/visit/valorifissicombo.h"
#include "forms/visit/vocetabellavisita.h"
#include "records/settings/personalizzazioni.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>

namespace vorkan::forms {

using namespace costruzionevisita;

namespace {

constexpr const char16_t *AiutoMerluzzi[] = {
    u"Merluzzi Klockhoff 1979",
    u"================================",
    u"",
    u"0 = Normoacusia",
    u"1 = Ipoacusia da rumore di primo grado",
    u"2 = Ipoacusia da rumore di secondo grado",
    u"3 = Ipoacusia da rumore di terzo grado",
    u"4 = Ipoacusia da rumore di quarto grado",
    u"5 = Ipoacusia da rumore di quinto grado",
    u"6 = Danno uditivo da rumore più altra causa",
    u"7 = Danno uditivo non da rumore",
    u"", // the text ends with a line break
};

// The order fixes the index of a threshold: path row times 8 plus the position here. Left air at
// 2000 Hz is 1 * 8 + 3 = 11. The strings also go into the object names of the fields, so changing
// one renames its four fields.
constexpr const char16_t *kFrequenze[] = {u"250", u"500", u"1000", u"2000", u"3000", u"4000", u"6000", u"8000"};
constexpr int kNumeroFrequenze = int(std::size(kFrequenze));

} // namespace

// The order in which widgets are created matters for the thresholds, which are appended to their
// list as they are made, and for the buttons at the end, which are placed beside fields already
// laid out.
PaginaAudiometria::PaginaAudiometria(QWidget *parent)
    : PaginaCampi(parent, u"TS_Audiometria"_qs, GruppoCampi::Audio, CampiDellaFinestra{})
{
    QWidget *p = this;
    auto *v = new QVBoxLayout(p);

    auto *g = new QGridLayout;
    MLCB_Ambiente = Crea<core::TML_ComboBox>(p, u"MLCB_Ambiente"_qs);
    Riga(g, Etichetta(p, u"L_Ambiente"_qs, u"Ambiente"_qs), MLCB_Ambiente);
    MLE_MerluzziDx = Crea<core::TML_Edit>(p, u"MLE_MerluzziDx"_qs);
    Riga(g, Etichetta(p, u"L_MerluzziDx"_qs, u"Merluzzi Dx"_qs), MLE_MerluzziDx);
    MLE_MerluzziSx = Crea<core::TML_Edit>(p, u"MLE_MerluzziSx"_qs);
    Riga(g, Etichetta(p, u"L_MerluzziSx"_qs, u"Merluzzi Sx"_qs), MLE_MerluzziSx);
    MLCB_RipostoAcustico = Crea<core::TML_ComboBox>(p, u"MLCB_RipostoAcustico"_qs);
    Riga(g, Etichetta(p, u"L_RipostoAcustico"_qs, u"Riposo acustico"_qs), MLCB_RipostoAcustico);
    L_RisAudioRsm = Etichetta(p, u"L_RisAudioRsm"_qs, u"Risultato"_qs);
    MLCB_RisAudioRsm = Crea<core::TML_ComboBox>(p, u"MLCB_RisAudioRsm"_qs);
    Riga(g, L_RisAudioRsm, MLCB_RisAudioRsm);
    g->setColumnStretch(1, 1);
    v->addLayout(g);

    // The thresholds by frequency.
    auto *soglie = new QGridLayout;
    for (int f = 0; f < kNumeroFrequenze; ++f) {
        const QString hz = QString::fromUtf16(kFrequenze[f]);
        // Shifted by one because column 0 holds the names of the paths.
        soglie->addWidget(Etichetta(p, u"L_Hz"_qs + hz, hz), 0, f + 1, Qt::AlignHCenter);
    }
    // The row order gives the index ranges used elsewhere: right air 0 to 7, left air 8 to 15,
    // right bone 16 to 23, left bone 24 to 31.
    const std::pair<const char16_t *, const char16_t *> vie[] = {
        {u"Dx_Aereo", u"Dx aerea"}, {u"Sx_Aereo", u"Sx aerea"}, {u"Dx_Osseo", u"Dx ossea"}, {u"Sx_Osseo", u"Sx ossea"}};
    for (int r = 0; r < int(std::size(vie)); ++r) {
        const QString via = QString::fromUtf16(vie[r].first);
        soglie->addWidget(Etichetta(p, u"L_Via"_qs + via, QString::fromUtf16(vie[r].second)), r + 1, 0);
        for (int f = 0; f < kNumeroFrequenze; ++f) {
            // The name joins frequency and path, as in MLE_Hz2000Sx_Aereo.
            auto *e = Crea<core::TML_Edit>(p, u"MLE_Hz"_qs + QString::fromUtf16(kFrequenze[f]) + via);
            e->setMaximumWidth(48);
            // A number from the start, as CalcolaAlberaBeatrice refuses an empty threshold.
            e->setText(u"0"_qs);
            soglie->addWidget(e, r + 1, f + 1);
            MLE_SoglieAudio << e;
        }
    }
    v->addLayout(soglie);

    // The classifications.
    auto *classi = new QHBoxLayout;
    // Adds a label and a narrow field to the row, so the order of the calls is the order on
    // screen. mid(4) drops the "MLE_" prefix: MLE_MPBDx gets the label L_MPBDx.
    const auto classe = [&](const char16_t *nome, const QString &testo, const QString &iniziale) {
        auto *e = Crea<core::TML_Edit>(p, QString::fromUtf16(nome));
        e->setMaximumWidth(60);
        e->setText(iniziale);
        classi->addWidget(Etichetta(p, u"L_"_qs + QString::fromUtf16(nome).mid(4), testo));
        classi->addWidget(e);
        return e;
    };
    MLE_MerluzziGen = classe(u"MLE_MerluzziGen", u"Merluzzi generale"_qs, QString());
    MLE_MPBDx = classe(u"MLE_MPBDx", u"MPB Dx"_qs, QString());
    MLE_MPBSx = classe(u"MLE_MPBSx", u"MPB Sx"_qs, QString());
    MLE_AlbBea = classe(u"MLE_AlbBea", u"Albera Beatrice"_qs, u"0"_qs);
    classi->addStretch();
    v->addLayout(classi);

    auto *access = new QHBoxLayout;
    SB_ExportToAccess = Pulsante(p, u"SB_ExportToAccess"_qs, u"Esporta in Access"_qs);
    SB_ImportMerluzziFromAccess = Pulsante(p, u"SB_ImportMerluzziFromAccess"_qs, u"Importa Merluzzi"_qs);
    SB_ImportMPBFromAccess = Pulsante(p, u"SB_ImportMPBFromAccess"_qs, u"Importa MPB"_qs);
    for (QToolButton *b : {SB_ExportToAccess, SB_ImportMerluzziFromAccess, SB_ImportMPBFromAccess})
        access->addWidget(b);
    access->addStretch();
    v->addLayout(access);

    BarraStrumentiVisita audio = NuovaBarraStrumenti(p, u"P_StrumentiAudiometria", *this);
    // The two exports in cell (0, 0) and the three imports in cell (1, 0) lie on top of one
    // another, so no more than one of each group can usefully be visible.
    audio.Aggiungi(u"I_EspAudioConsole", u"Esporta AudioConsole"_qs, 0, 0);
    audio.Aggiungi(u"I_ImpAudioConsole", u"Importa AudioConsole"_qs, 1, 0);
    audio.Aggiungi(u"I_EspAudioInventis", u"Esporta Maestro"_qs, 0, 0);
    audio.Aggiungi(u"I_ImpAudioInventis", u"Importa Maestro"_qs, 1, 0);
    audio.Aggiungi(u"I_DaisyImpPdf", u"Importa PDF Daisy"_qs, 1, 0);
    audio.Aggiungi(u"I_RiapriAudioConsole", u"Riapri AudioConsole"_qs, 0, 1);
    audio.Aggiungi(u"Button1", u"AudioConsole 1"_qs, 1, 1);
    audio.Aggiungi(u"Button2", u"AudioConsole 2"_qs, 0, 2);
    audio.Aggiungi(u"Button3", u"AudioConsole 3"_qs, 1, 2);
    // Column 3 is empty and takes the spare width, which keeps the buttons together on the left.
    audio.griglia->setColumnStretch(3, 1);
    v->addWidget(audio.barra);
    L_AudioConsole_Finito = Etichetta(p, u"L_AudioConsole_Finito"_qs, u"Esame AudioConsole terminato"_qs);
    v->addWidget(L_AudioConsole_Finito);
    FR_Grafico_Audiometria = new TW_Grafico_Audiometria(p);
    v->addWidget(FR_Grafico_Audiometria, 1);
    v->addStretch(1);

    // Beside the fields they serve.
    MLE_OreRipAcu = Crea<core::TML_Edit>(p, u"MLE_OreRipAcu"_qs);
    MLE_OreRipAcu->setMaximumWidth(48);
    MLE_OreRipAcu->setText(u"0"_qs);
    QLabel *ore = Etichetta(p, u"L_OreRipAcu"_qs, u"Ore"_qs);
    ore->setBuddy(MLE_OreRipAcu);
    // The label goes beside the combo first and the field beside the label, giving combo, "Ore",
    // hours in that order.
    AccantoA(MLCB_RipostoAcustico, ore);
    AccantoA(ore, MLE_OreRipAcu);
    SB_AlbBea = Pulsante(p, u"SB_AlbBea"_qs, u"Calcolo automatico"_qs);
    SB_AlbBea->setToolTip(u"Calcolo automatico Albera Beatrice"_qs);
    AccantoA(MLE_AlbBea, SB_AlbBea);
    SB_DefAudio = core::CreaPulsanteRapido(p, u"SB_DefAudio"_qs, u"Default aerea"_qs);
    // The last threshold is left bone at 8000 Hz, the bottom right corner of the grid.
    AccantoA(MLE_SoglieAudio.last(), SB_DefAudio);
    SB_DefAudioOssea = core::CreaPulsanteRapido(p, u"SB_DefAudioOssea"_qs, u"Default ossea"_qs);
    AccantoA(SB_DefAudio, SB_DefAudioOssea);
    SB_HelpMerluzzi = core::CreaPulsanteRapido(p, u"SB_HelpMerluzzi"_qs, u"?"_qs);
    AccantoA(MLE_MerluzziGen, SB_HelpMerluzzi);
}

void PaginaAudiometria::CostruisciCampiMancanti(const QWidget &finestra)
{
    // Runs first, because the fields looked up by name below may be made by this call. One that is
    // still absent is skipped.
    PaginaCampi::CostruisciCampiMancanti(finestra);
    for (const char16_t *nome : {u"MLChB_TappoCerumeNo", u"MLChB_TappoCerumeSiDx", u"MLChB_TappoCerumeSiSx"})
        if (auto *b = Campo<QCheckBox>(QString::fromUtf16(nome)))
            connect(b, &QCheckBox::clicked, this, [this, b] { TappoCerumeCliccato(b); });
    if (auto *diagnosi = Campo<QWidget>(u"MLM_AudioDiagnosi"_qs)) {
        SB_AddDiagAudio = PulsanteVoceAccanto(diagnosi, u"SB_AddDiagAudio"_qs, core::TipoTabella::DiagnosiAudio,
                                              ModoVoce::Sostituisci, [this] { return m_db; });
        CollegaElenco(PulsanteAccantoCampo(diagnosi, u"SB_SelDiagAudio"_qs), ElencoVisita::DiagnosiAudiometria,
                      u"Diagnosi Audiometria"_qs, diagnosi);
    }
}

// "No" excludes both sides and either side excludes "No", while right and left may be ticked
// together. Unticking changes nothing else, so the three boxes can all be empty. The boxes are
// connected through clicked, which setChecked does not emit, so clearing one here does not call
// this again.
void PaginaAudiometria::TappoCerumeCliccato(QCheckBox *casella)
{
    if (!casella->isChecked())
        return;
    if (casella->objectName() == u"MLChB_TappoCerumeNo"_qs) {
        for (const char16_t *si : {u"MLChB_TappoCerumeSiDx", u"MLChB_TappoCerumeSiSx"})
            if (auto *b = Campo<QCheckBox>(QString::fromUtf16(si)))
                b->setChecked(false);
    } else if (auto *no = Campo<QCheckBox>(u"MLChB_TappoCerumeNo"_qs)) {
        no->setChecked(false);
    }
}

// Meant to run once for a page: a second run would connect the signals again and the handlers
// would run twice.
void PaginaAudiometria::Prepara()
{
    core::CaricaCombo(core::TOL_AmbienteAudio(), MLCB_Ambiente);
    MLCB_Ambiente->setCurrentIndex(-1);
    RiempiComboValoriFissi(MLCB_RipostoAcustico, ValoriFissi::SiNo);
    // One practice classes by the general Merluzzi only.
    if (core::IsClienteTosvaniCognome())
        for (const char16_t *nome : {u"MLE_MerluzziDx", u"L_MerluzziDx", u"MLE_MerluzziSx", u"L_MerluzziSx"})
            if (QWidget *w = findChild<QWidget *>(QString::fromUtf16(nome)))
                w->hide();
    for (QLineEdit *e : {MLE_MerluzziDx, MLE_MerluzziSx})
        core::ApplicaFiltroTasti(e, core::FiltroTasti::NumeroIntero);

    // The graph is redrawn on Uscita rather than at each key, so a half-typed number is not drawn
    // or marked as wrong.
    for (core::TML_Edit *e : std::as_const(MLE_SoglieAudio))
        connect(e, &core::TML_Edit::Uscita, this, &PaginaAudiometria::AggiornaGrafico);
    // textChanged also fires for text set in code, so a calculated or shown classification reaches
    // ClassiCambiate just as a typed one does.
    for (core::TML_Edit *e : {MLE_MerluzziDx, MLE_MerluzziSx, MLE_MerluzziGen, MLE_AlbBea, MLE_MPBDx, MLE_MPBSx})
        connect(e, &QLineEdit::textChanged, this, &PaginaAudiometria::ClassiCambiate);
    // The user's choice only: a shown visit is followed by Mostrata.
    for (QComboBox *c : {static_cast<QComboBox *>(MLCB_RipostoAcustico), static_cast<QComboBox *>(MLCB_RisAudioRsm)})
        connect(c, &QComboBox::activated, this, &PaginaAudiometria::RipostoAcusticoCambiato);
    // Sets the starting state of the hours field, before any choice has been made.
    RipostoAcusticoCambiato();
    connect(SB_ImportMerluzziFromAccess, &QToolButton::clicked, this, [this] { ImportaDaAccess(false); });
    connect(SB_ImportMPBFromAccess, &QToolButton::clicked, this, [this] { ImportaDaAccess(true); });
    // Access files are only read on this platform: the export says so and changes nothing.
    connect(SB_ExportToAccess, &QToolButton::clicked, this,
            [] { (void)core::ApriConnessioneAccess(core::GetCartellaUtility() + u"Audiometria.mde"_qs); });
    connect(SB_AlbBea, &QToolButton::clicked, this, &PaginaAudiometria::CalcolaAlberaBeatrice);
    connect(SB_DefAudio, &QToolButton::clicked, this, &PaginaAudiometria::SoglieAereePredefinite);
    connect(SB_DefAudioOssea, &QToolButton::clicked, this, &PaginaAudiometria::SoglieOssee);
    connect(SB_HelpMerluzzi, &QToolButton::clicked, this,
            [] { MostraAiuto(u"Maggiori informazioni su MERLUZZI."_qs, AiutoMerluzzi); });
    PaginaCampi::Prepara();
}

void PaginaAudiometria::Disponi(const records::TR_Personalizzazioni &impostazioni)
{
    // The list is filled just for the practices in which Imposta makes the combo visible.
    if (impostazioni.GetIS_RSM())
        RiempiComboValoriFissi(MLCB_RisAudioRsm, ValoriFissi::RisultatoAudiometriaRsm);
}

void PaginaAudiometria::Imposta(const records::TR_Personalizzazioni &impostazioni)
{
    L_AudioConsole_Finito->hide();
    for (QWidget *w : {SB_ExportToAccess, SB_ImportMerluzziFromAccess, SB_ImportMPBFromAccess})
        w->setVisible(impostazioni.GetGES_AUDIOMETRIA());
    L_RisAudioRsm->setVisible(impostazioni.GetIS_RSM());
    MLCB_RisAudioRsm->setVisible(impostazioni.GetIS_RSM());
}

void PaginaAudiometria::Mostrata(ListeVisita &, records::TR_Visita &)
{
    // The classifications just shown are the ones the result text was last built from.
    m_memoria = Classi();
    // Needed here because showing a visit does not emit activated. Unless the rest choice is yes,
    // the hours shown go back to 0.
    RipostoAcusticoCambiato();
    AggiornaGrafico();
}

// QList::value gives a null pointer for an index outside the list, so such an index reads as empty
// text.
QString PaginaAudiometria::Soglia(int indice) const
{
    const core::TML_Edit *e = MLE_SoglieAudio.value(indice);
    return e ? e->text() : QString();
}

// An index outside the list is ignored. The graph is not redrawn, so that one redraw can follow a
// series of values.
void PaginaAudiometria::ImpostaSoglia(int indice, const QString &valore)
{
    if (core::TML_Edit *e = MLE_SoglieAudio.value(indice))
        e->setText(valore);
}

void PaginaAudiometria::AggiornaGrafico()
{
    QStringList testi;
    for (const core::TML_Edit *e : std::as_const(MLE_SoglieAudio))
        testi << e->text();
    // The graph receives the texts in list order and returns the positions it could not use, which
    // are therefore indices into the same list: 11 marks left air at 2000 Hz.
    const QList<int> nonValidi = FR_Grafico_Audiometria->RiempiGrafico(testi);
    for (int i = 0; i < MLE_SoglieAudio.size(); ++i) {
        core::TML_Edit *e = MLE_SoglieAudio.at(i);
        const bool errato = nonValidi.contains(i);
        e->setProperty("sogliaNonValida", errato);
        QPalette p = e->palette();
        // The normal colour is written back too, otherwise a corrected threshold would keep its
        // red background.
        p.setColor(QPalette::Base, errato ? QColor(255, 200, 200) : QColor(Qt::white));
        e->setPalette(p);
        e->setToolTip(errato ? u"Valore non numerico: soglia non disegnata"_qs : QString());
    }
}

QByteArray PaginaAudiometria::AudiogrammaBmp(core::Database *db)
{
    // Thresholds set by ImpostaSoglia, or typed in a field not yet left, have not reached the
    // graph; without this the image would show the earlier curve.
    AggiornaGrafico();
    return FR_Grafico_Audiometria->Grafico().ImmagineBmp(db);
}

QString PaginaAudiometria::Diagnosi() const
{
    // Looked up by name, as this page has no member for the field. When it does not exist the
    // diagnosis reads as empty.
    const auto *m = findChild<QPlainTextEdit *>(u"MLM_AudioDiagnosi"_qs);
    return m ? m->toPlainText() : QString();
}

void PaginaAudiometria::ImpostaDiagnosi(const QString &testo)
{
    auto *m = findChild<QPlainTextEdit *>(u"MLM_AudioDiagnosi"_qs);
    // The comparison avoids a pointless setPlainText, which would reset the cursor and undo
    // history and signal a change.
    if (m && m->toPlainText() != testo)
        m->setPlainText(testo);
}

ClassiAudiometria PaginaAudiometria::Classi() const
{
    // Filled by position: general, right, left, Albera Beatrice, MPB right, MPB left. Reordering
    // either this list or the struct's fields would swap classes without a compile error, as they
    // are all text.
    return {MLE_MerluzziGen->text(), MLE_MerluzziDx->text(), MLE_MerluzziSx->text(),
            MLE_AlbBea->text(),      MLE_MPBDx->text(),      MLE_MPBSx->text()};
}

void PaginaAudiometria::RipostoAcusticoCambiato()
{
    // Data value 1 stands for yes. No choice counts as no, which disables the hours and sets them
    // back to 0.
    const bool si = MLCB_RipostoAcustico->currentIndex() >= 0 && MLCB_RipostoAcustico->currentData().toInt() == 1;
    MLE_OreRipAcu->setEnabled(si);
    if (!si)
        MLE_OreRipAcu->setText(u"0"_qs);
}

void PaginaAudiometria::SoglieAereePredefinite()
{
    const QString valore = core::IsClienteTolsati() ? u"25"_qs : u"20"_qs;
    // Covers the first two rows, indices 0 to 15, which are right and left air; the bone rows keep
    // their values.
    for (int i = 0; i < 2 * kNumeroFrequenze; ++i)
        MLE_SoglieAudio.at(i)->setText(valore);
    AggiornaGrafico();
}

// Bone values start at index 16. The remainder by 8 is the frequency position, so 16 to 21 and 24
// to 29 get 15, while 22, 23, 30 and 31 keep what they hold.
void PaginaAudiometria::SoglieOssee()
{
    // 6000 and 8000 Hz are not measured by bone.
    for (int i = 2 * kNumeroFrequenze; i < NumeroSoglie; ++i)
        if (i % kNumeroFrequenze < 6)
            MLE_SoglieAudio.at(i)->setText(u"15"_qs);
    AggiornaGrafico();
}

// Averages ten air thresholds, five for each ear, and drops the fraction: nine at 20 and one at 35
// sum to 215 and give 21. One that cannot be read stops the calculation with a message, and the
// previous class stays in the field.
void PaginaAudiometria::CalcolaAlberaBeatrice()
{
    int somma = 0;
    // 500 to 4000 Hz, right then left.
    for (int f = 1; f <= 5; ++f)
        for (const int lato : {0, kNumeroFrequenze}) {
            // lato is the start of an ear's row, 0 or 8, so f = 1 reads indices 1 and 9, the two
            // values at 500 Hz.
            const QString testo = MLE_SoglieAudio.at(lato + f)->text();
            bool ok = false;
            // Spaces around the number are accepted; an empty text or "20.5" is not a whole number
            // and is refused.
            const int valore = testo.trimmed().toInt(&ok);
            if (!ok) {
                core::MostraMessaggio(u"Valori impostati errati : \"%1\" non è un numero intero valido"_qs.arg(testo),
                                      {core::mbOk}, core::TipoMessaggio::Informazioni);
                return;
            }
            somma += valore;
        }
    // Writing the field also fires textChanged, so the classifications are followed up as if the
    // value had been typed.
    MLE_AlbBea->setText(QString::number(somma / 10));
}

} // namespace vorkan::forms
