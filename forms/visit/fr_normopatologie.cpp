/*
 * Builds the page of pre-existing conditions from two constant tables and fills it with the
 * practice's default findings. The constructor turns each row of kGruppiNormo into a box with a
 * memo, and each row of kCondizioniNormo into a check box or a combo inside its group's box. The
 * widgets are kept in lists in table order, so a table index is also the index for Gruppo, Memo
 * and Condizione. The default findings are read from the database only when the user asks for
 * them, and they replace the memos after a confirmation.
 */
#include "forms/visit/fr_normopatologie.h"

#include "core/base/notificatore.h"
#include "core/ui/ml_controlli.h"
#include "forms/visit/registro.h"
#include "records/company/normopatologie.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorkan::forms {

namespace {

// Each value is the index of its row in kGruppiNormo, and PredefinitoNormopatologia switches on
// the same values. A new group needs its enumerator, its row at the same position and its case in
// that switch.
enum GruppoNormo : int { gnCar, gnRes, gnOst, gnUro, gnEnd, gnVis, gnUdi, gnCut, gnNer, gnIpo, gnAlt };

// Object name of the box, caption, object name of the memo, default column. The order decides the
// place on the page as well as the index, so moving a row without its enumerator would put
// conditions under the wrong heading.
constexpr GruppoNormopatologie kGruppiNormo[] = {
    {u"MLGB_Cardiovascolare", u"App. Cardiovascolare", u"MLM_Cardiovascolare", u"APP_CAR"},
    {u"MLGB_Respiratorio", u"App. Respiratorio", u"MLM_Respiratorio", u"APP_RES"},
    {u"MLGB_OsteoMuscolare", u"App. Osteo-Muscolare", u"MLM_OsteoMuscolare", u"APP_OST"},
    {u"MLGB_Urogenitale", u"App. Urogenitale", u"MLM_Urogenitale", u"APP_URO"},
    {u"MLGB_Endocrino", u"App. Endocrino", u"MLM_Endocrino", u"APP_END"},
    {u"MLGB_Visivo", u"App. Visivo", u"MLM_Visivo", u"APP_VIS"},
    {u"MLGB_Uditivo", u"App. Uditivo", u"MLM_Uditivo", u"APP_UDI"},
    {u"MLGB_CuteAnnessi", u"App. Cute Annessi", u"MLM_CuteAnnessi", u"APP_CUT"},
    {u"MLGB_SistemaNervoso", u"Sistema nervoso", u"MLM_SistemaNervoso", u"APP_NER"},
    {u"MLGB_Organi_Ipocondriaci", u"Apparato Digente - Organi Ipocondriaci", u"MLM_Organi_Ipocondriaci", u"APP_IPO"},
    {u"MLGB_Altro", u"Altro", u"MLM_Altro", u"ALTRO"},
};

// The row position is the index Condizione takes: 0 is MLChB_Ipertensione_Arteriosa and 15 is
// MLCB_Sindrome_Tunnel_Carpale, the first row with a label. Rows with a sixth value become a label
// and a combo, the others a check box. Within a group, the check boxes must come before the
// combos, because the grid placement in the constructor relies on it. No row belongs to gnAlt,
// whose box holds just a memo.
constexpr CondizioneNormopatologia kCondizioniNormo[] = {
    {gnCar, u"MLChB_Ipertensione_Arteriosa", u"Ipertensione art.", u"IPE_ART", u"Ipertensione arteriosa"},
    {gnCar, u"MLChB_Cardiopatia_Ischermica", u"Cardiopatia isch.", u"CAR_ISC", u"Cardiopatia ischemica"},
    {gnCar, u"MLChB_Valvulopatia", u"Valvulopatia", u"VALVULO", u"Valvulopatia"},
    {gnCar, u"MLChB_Fibrillazione_Atriale_Cronica", u"Fibrill. atriale cro.", u"FIB_A_C",
     u"Fibrillazione atriale cronica"},
    {gnCar, u"MLChB_InsVenArtInf", u"Ins. venosa arti inf.", u"INS_VEN_ART_INF",
     u"Insufficienza venosa degli arti inferiori"},
    {gnCar, u"MLChB_ASO_TSA", u"ASO TSA", u"ASO_TSA", u"Arteriopatia obliterante dei tronchi sovraortici"},
    {gnCar, u"MLChB_ASO_Arti_Inferiori", u"ASO arti inferiori", u"ASO_ART_INF",
     u"Arteriopatia obliterante degli arti inferiori"},
    {gnRes, u"MLChB_Asma", u"Asma", u"ASMA", u"Asma bronchiale"},
    {gnRes, u"MLChB_Bronchite_Cronica", u"Bronchite cronica", u"BRO_CRO", u"Bronchite cronica"},
    {gnRes, u"MLChB_BCPO", u"BCPO", u"BCPO", u"Broncopneumopatia cronica ostruttiva"},
    {gnRes, u"MLChB_RiniteAllergica", u"Rinite Allergica", u"RIN_ALL", u"Rinite allergica"},
    {gnOst, u"MLChB_Ernia_Rachide_Cervicale", u"Ernia rach. cervic.", u"ER_RA_C", u"Ernia del rachide cervicale"},
    {gnOst, u"MLChB_Ernia_Rachide_Lombo_Sacrale", u"Ernia rach. lom-sac.", u"ER_RA_L",
     u"Ernia del rachide lombo-sacrale"},
    {gnOst, u"MLChB_Scoliosi", u"Scoliosi", u"SCOLIOS", u"Scoliosi"},
    {gnOst, u"MLChB_Spondiloartrosi", u"Spondiloartrosi", u"SPONDIL", u"Spondiloartrosi"},
    {gnOst, u"MLCB_Sindrome_Tunnel_Carpale", u"Sind. tunnel carpale", u"TUN_CAR", u"Sindrome del tunnel carpale",
     u"L_Sindrome_Tunnel_Carpale"},
    {gnOst, u"MLCB_Meniscectomia", u"Meniscectom.", u"MENISCE", u"Meniscectomia", u"L_Meniscectomia"},
    {gnOst, u"MLCB_Lesioni_Cuffia_Rotatori", u"Les. cuffia rot.", u"CUF_ROT", u"Lesioni della cuffia dei rotatori",
     u"L_Lesioni_Cuffia_Rotatori"},
    {gnOst, u"MLCB_Epicondilite", u"Epicondilite", u"EPICON", u"Epicondilite", u"L_Epicondilite"},
    {gnOst, u"MLCB_ParestesieAS", u"Parestesie a.s.", u"PAR_ART_SUP", u"Parestesie degli arti superiori",
     u"L_ParestesieAS"},
    {gnOst, u"MLCB_ParestesieAI", u"Parestesie a.i.", u"PAR_ART_INF", u"Parestesie degli arti inferiori",
     u"L_ParestesieAI"},
    {gnUro, u"MLChB_Calcolosi_Renale", u"Calcolosi renale", u"CAL_REN", u"Calcolosi renale"},
    {gnEnd, u"MLChB_Ipotiroidismo", u"Ipotiroidismo", u"IPOTIRO", u"Ipotiroidismo"},
    {gnEnd, u"MLChB_Ipertiroidismo", u"Ipertiroidismo", u"IPERTIR", u"Ipertiroidismo"},
    {gnEnd, u"MLChB_Diabete_Mellito_Tipo_2", u"Diabete mellito t.2°", u"DIA_MEL", u"Diabete mellito di tipo 2"},
    {gnEnd, u"MLChB_Diabete_Insulinodipendente", u"Diabete insulinod.", u"DIA_INS", u"Diabete insulinodipendente"},
    {gnVis, u"MLChB_Miopia", u"Miopia", u"MIOPIA", u"Miopia"},
    {gnVis, u"MLChB_Astigmatismo", u"Astigmatismo", u"ASTIGMA", u"Astigmatismo"},
    {gnVis, u"MLChB_Presbiopia", u"Presbiopia", u"PRESBIO", u"Presbiopia"},
    {gnVis, u"MLChB_Astenopia", u"Astenopia", u"ASTENOPIA", u"Astenopia"},
    {gnUdi, u"MLChB_Ipoacusia_Tecnopatica", u"Ipoac. tecnopatica", u"IPO_TEC", u"Ipoacusia tecnopatica"},
    {gnUdi, u"MLChB_Ipoacusia_Non_Tecnopatica", u"Ipoac. non tecnop.", u"IPO_N_T", u"Ipoacusia non tecnopatica"},
    {gnUdi, u"MLChB_Otosclerosi", u"Otosclerosi", u"OTOSCLE", u"Otosclerosi"},
    {gnCut, u"MLChB_Dermatita_Contatto_Allergica", u"Derm.cont.all. (DAC)", u"DER_ALL",
     u"Dermatite da contatto allergica (DAC)"},
    {gnCut, u"MLChB_Dermatita_Contatto_Irritante", u"Derm.cont.irr. (DIC)", u"DER_IRR",
     u"Dermatite da contatto irritante (DIC)"},
    {gnCut, u"MLChB_Eczema", u"Eczema", u"ECZEMA", u"Eczema"},
    {gnCut, u"MLChB_Psoriasi", u"Psoriasi", u"PSORIAS", u"Psoriasi"},
    {gnCut, u"MLChB_Disidrosi_Iperidrosi_Palmo_Plantare", u"Dis.iper.palmo plan.", u"DIIP_PP",
     u"Disidrosi / iperidrosi palmo-plantare"},
    {gnCut, u"MLChB_Dermatite_Seborroica", u"Dermatite seborr.", u"DER_SEB", u"Dermatite seborroica"},
    {gnCut, u"MLChB_Acne", u"Acne", u"ACNE", u"Acne"},
    {gnNer, u"MLChB_Epilessia", u"Epilessia", u"EPILESS", u"Epilessia"},
    {gnNer, u"MLChB_Vertigini", u"Vertigini", u"VERTIGI", u"Vertigini"},
    {gnNer, u"MLChB_Ansia_Depressione", u"Ansia/Depressione", u"ANS_DEP", u"Ansia / Depressione"},
    {gnNer, u"MLChB_Altra_Psicopatia", u"Altra psicopatia", u"ALT_PSI", u"Altra psicopatia"},
    {gnIpo, u"MLChB_Ulcera_Gastrica", u"Ulcera gastrica", u"ULC_GAS", u"Ulcera gastrica"},
    {gnIpo, u"MLChB_Ernia_Jatale", u"Ernia jatale", u"ERN_JAT", u"Ernia jatale"},
    {gnIpo, u"MLChB_Epatite_Infettiva", u"Epatite infettiva", u"EPA_INF", u"Epatite infettiva"},
    {gnIpo, u"MLChB_Epatopatia_Alcolica", u"Epatopatia alcolica", u"EPA_ALC", u"Epatopatia alcolica"},
    {gnIpo, u"MLChB_Litiasi_Biliare", u"Litiasi biliare", u"LIT_BIL", u"Litiasi biliare"},
    {gnIpo, u"MLChB_Rettocololite_Ulcerosa", u"Rettocol. ulcerosa", u"RET_ULC", u"Rettocololite ulcerosa / M. di Crohn"},
    {gnIpo, u"MLChB_Gastrite", u"Gastrite", u"GASTRITE", u"Gastrite"},
    {gnIpo, u"MLChB_MalRefGas", u"Mal. ref. gastroes.", u"MAL_REF_GAS", u"Malattia da reflusso gastroesofageo"},
    {gnIpo, u"MLChB_ColonIrritabile", u"Colon irritabile", u"COLON_IRR", u"Colon irritabile"},
};
// Stops the build when a row is added or lost without this line being changed too. It checks the
// counts, not the order of the rows.
static_assert(std::size(kGruppiNormo) == 11 && std::size(kCondizioniNormo) == 53);

// Reads up to the terminating zero and copies the characters, so the result does not depend on the
// table's storage.
QString testoNormo(const char16_t *t) { return QString::fromUtf16(t); }

} // namespace

// Chooses the getter by a switch and does not look at colonnaPredefinita in the table, so the two
// must be kept in step. An index outside the groups gives an empty string.
QString PredefinitoNormopatologia(const records::TR_Normopatologie &d, int gruppo)
{
    switch (gruppo) {
    case gnCar: return d.GetAPP_CAR();
    case gnRes: return d.GetAPP_RES();
    case gnOst: return d.GetAPP_OST();
    case gnUro: return d.GetAPP_URO();
    case gnEnd: return d.GetAPP_END();
    case gnVis: return d.GetAPP_VIS();
    case gnUdi: return d.GetAPP_UDI();
    case gnCut: return d.GetAPP_CUT();
    case gnNer: return d.GetAPP_NER();
    case gnIpo: return d.GetAPP_IPO();
    case gnAlt: return d.GetALTRO();
    }
    return {};
}

// Compares the trimmed texts exactly, upper and lower case included. An empty memo stays white
// even when a normal finding exists, since nothing abnormal has been written. With the normal
// finding "Regolare", the text " Regolare " stays white and "regolare" turns red.
void ColoraReperto(QPlainTextEdit *memo, const QString &normale)
{
    const QString testo = memo->toPlainText().trimmed();
    // Works on a copy of the memo's own palette, so the colours other than Base are kept.
    QPalette p = memo->palette();
    p.setColor(QPalette::Base, !testo.isEmpty() && testo != normale.trimmed() ? QColor(Qt::red) : QColor(Qt::white));
    memo->setPalette(p);
}

// Any answer other than mbSi counts as a refusal.
bool ConfermaRepertiPredefiniti()
{
    return core::MostraMessaggio(u"Continuando verranno impostate le descrizione di default della Normopatologie.\r\n"
                                 u"Sei sicuro di voler continuare?"_qs,
                                 {core::mbNo, core::mbSi}, core::TipoMessaggio::Domanda)
        == core::mbSi;
}

std::span<const GruppoNormopatologie> GruppiNormopatologie() { return kGruppiNormo; }

std::span<const CondizioneNormopatologia> CondizioniNormopatologie() { return kCondizioniNormo; }

TFR_Normopatologie::TFR_Normopatologie(QWidget *parent, core::Database *db)
    : QWidget(parent)
    , m_db(db)
{
    setObjectName(u"FR_Normopatologie"_qs);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    auto *comandi = new QHBoxLayout;
    I_DelNormo = new QToolButton(this);
    I_DelNormo->setObjectName(u"I_DelNormo"_qs);
    I_DelNormo->setText(u"Pulisci Normo"_qs);
    I_DelNormo->setToolTip(u"Pulisci i campi delle normopatologie"_qs);
    I_SetDefNormo = new QToolButton(this);
    I_SetDefNormo->setObjectName(u"I_SetDefNormo"_qs);
    I_SetDefNormo->setText(u"Imp.default Normo"_qs);
    I_SetDefNormo->setToolTip(u"Imposta le voci di default delle normopatologie"_qs);
    for (QToolButton *b : {I_DelNormo, I_SetDefNormo}) {
        b->setAutoRaise(true);
        // Without focus on click, the keyboard focus stays in the field the user was editing.
        b->setFocusPolicy(Qt::NoFocus);
        b->setCursor(Qt::PointingHandCursor);
        comandi->addWidget(b);
    }
    comandi->addStretch();
    layout->addLayout(comandi);

    auto *griglia = new QGridLayout;
    layout->addLayout(griglia, 1);
    // Three groups a row: the page fits a laptop screen beside the side menu.
    constexpr int kColonneGruppi = 3;
    // Holds the inner grid of each group, so that the second loop can add conditions to it by
    // group index.
    QList<QGridLayout *> condizioniGruppo;
    for (size_t g = 0; g < std::size(kGruppiNormo); ++g) {
        auto *box = new core::TML_GroupBox(testoNormo(kGruppiNormo[g].didascalia), this);
        box->setObjectName(testoNormo(kGruppiNormo[g].gruppo));
        auto *v = new QVBoxLayout(box);
        auto *celle = new QGridLayout;
        v->addLayout(celle);
        auto *memo = new core::TML_Memo(box);
        memo->setObjectName(testoNormo(kGruppiNormo[g].memo));
        memo->setMinimumHeight(48);
        v->addWidget(memo, 1);
        // Fills the page row by row: group 4 goes to row 1, column 1, and the last one, group 10,
        // to row 3, column 1.
        griglia->addWidget(box, int(g) / kColonneGruppi, int(g) % kColonneGruppi);
        // The three lists grow together, once per group, which keeps one index valid for the box,
        // its memo and its grid.
        m_gruppi << box;
        m_memo << memo;
        condizioniGruppo << celle;
    }
    // Counts the conditions placed so far in each group. Combos are counted too, although their
    // row does not come from this number.
    QList<int> celleUsate(int(std::size(kGruppiNormo)), 0);
    for (const CondizioneNormopatologia &c : kCondizioniNormo) {
        QGridLayout *celle = condizioniGruppo[c.gruppo];
        const int n = celleUsate[c.gruppo]++;
        QWidget *controllo;
        if (c.Lato()) {
            // The graded conditions: label and combo on a row of their own.
            auto *etichetta = new QLabel(testoNormo(c.didascalia), m_gruppi[c.gruppo]);
            etichetta->setObjectName(testoNormo(c.etichetta));
            auto *combo = new core::TML_ComboBox(m_gruppi[c.gruppo]);
            etichetta->setBuddy(combo);
            // Takes the first row after those in use. In the gnOst group four check boxes fill
            // rows 0 and 1, so the first combo goes to row 2 and the sixth to row 7.
            const int riga = celle->rowCount();
            celle->addWidget(etichetta, riga, 0);
            celle->addWidget(combo, riga, 1);
            controllo = combo;
        } else {
            auto *box = new core::TML_CheckBox(testoNormo(c.didascalia), m_gruppi[c.gruppo]);
            // Two check boxes a row: the fifth of a group has n = 4 and goes to row 2, column 0. A
            // check box listed after combos would be given a row that a combo already occupies.
            celle->addWidget(box, n / 2, n % 2);
            controllo = box;
        }
        controllo->setObjectName(testoNormo(c.controllo));
        controllo->setToolTip(testoNormo(c.nomeCompleto));
        // Appended for both kinds of control, so the position here equals the row in
        // kCondizioniNormo.
        m_condizioni << controllo;
    }

    connect(I_DelNormo, &QToolButton::clicked, this, &TFR_Normopatologie::I_DelNormoClick);
    connect(I_SetDefNormo, &QToolButton::clicked, this, &TFR_Normopatologie::I_SetDefNormoClick);
}

// An index out of range gives nullptr, because QList::value returns a default value there. The
// same holds for Memo and Condizione, so callers with a computed index must check the result.
core::TML_GroupBox *TFR_Normopatologie::Gruppo(int indice) const { return m_gruppi.value(indice); }

core::TML_Memo *TFR_Normopatologie::Memo(int indice) const { return m_memo.value(indice); }

QWidget *TFR_Normopatologie::Condizione(int indice) const { return m_condizioni.value(indice); }

// Hides widgets instead of deleting them: the lists keep their length and order, and Memo still
// returns the hidden memos.
void TFR_Normopatologie::SoloCondizioni()
{
    I_SetDefNormo->hide();
    for (core::TML_Memo *m : std::as_const(m_memo))
        m->hide();
    // The gnAlt group has no conditions, so with its memo hidden it would be an empty frame.
    m_gruppi[gnAlt]->hide();
}

void TFR_Normopatologie::I_DelNormoClick()
{
    for (core::TML_Memo *m : m_memo)
        m->clear();
}

// Asks, then reads, then changes the page. Both early returns come before the first change, so a
// refusal or a failed read leaves memos and conditions as they were.
void TFR_Normopatologie::I_SetDefNormoClick()
{
    if (!ConfermaRepertiPredefiniti())
        return;
    records::TRL_Normopatologie predefiniti(m_db);
    const bool letti = predefiniti.CaricaTutti({}, false);
    // A false result has two meanings: with an error text the read failed, without one there was
    // no row to load. Only the first ends the operation; the second goes on with the record that
    // has nothing loaded.
    if (!letti && !predefiniti.GetUltimoErrore().isEmpty()) {
        qCWarning(registroVisita).noquote() << "default findings not read:" << predefiniti.GetUltimoErrore();
        core::MostraMessaggio(u"Impossibile leggere le descrizioni di default delle normopatologie."_qs, {core::mbOk},
                              core::TipoMessaggio::Errore, predefiniti.GetUltimoErrore());
        return;
    }
    const records::TR_Normopatologie vuoto(core::tstrNessuno, m_db);
    // Both branches are existing objects and d only refers to one of them. The list and vuoto must
    // therefore live until the loop over the memos is over.
    const records::TR_Normopatologie &d = letti ? *predefiniti.Elemento(0) : vuoto;
    for (int g = 0; g < m_memo.size(); ++g) {
        core::TML_Memo *memo = m_memo[g];
        memo->setPlainText(PredefinitoNormopatologia(d, g));
        // The memo's own text is passed as the normal finding, so the comparison is equal and the
        // background turns white. Reading it back from the memo also avoids a difference in line
        // ends, since toPlainText returns LF whatever the stored text uses.
        ColoraReperto(memo, memo->toPlainText());
    }
    // The list holds plain widgets, so the cast finds out which kind each one is before it is
    // reset.
    for (QWidget *c : m_condizioni) {
        if (auto *box = qobject_cast<core::TML_CheckBox *>(c))
            box->setChecked(false);
        else if (auto *combo = qobject_cast<core::TML_ComboBox *>(c))
            combo->setCurrentIndex(combo->count() ? 0 : -1);
    }
}

} // namespace vorkan::forms
