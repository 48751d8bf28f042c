/*
 * One constant table drives the whole window: a row holds a condition's group, control name,
 * caption and the record's getter and setter as member pointers. The constructor walks the table
 * once and appends one control per row to m_controlli, so a condition's index in the table is also
 * the index of its control. Loading, saving and the copy button walk the two lists in step by that
 * index. The record is read when the window is filled and written only after the dialog is
 * accepted, so a cancelled window leaves it as it was.
 */
#include "forms/visit/f_gesvispatologie.h"

#include "core/ui/ml_controlli.h"
#include "forms/visit/valorifissicombo.h"
#include "records/employee_visit/vis_normopatologie.h"

#include <QGridLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorkan::forms {

namespace {

using N = records::TR_Vis_Normopatologia;

// The captions keep the leading blanks of the original sheet.
constexpr const char16_t *kGruppi[] = {
    u"      App. Cardiovascolare",      u"      App. Respiratorio", u"      App. Urogenitale",
    u"      App. Cute Annessi",         u"      App. Endocrino",    u"      App. Uditivo",
    u"      App. Osteo-Artro-Muscolare", u"      App.Digerente-Org.Ipocondriaci ",
    u"      App. Visivo",               u"      Sistema nervoso",   u"      Altro",
};

// A tick row fills leggi and scrivi and lets the last two pointers default to null; a side row
// passes nullptr for those two and fills leggiLato and scriviLato, which is what Lato() tests. The
// first number indexes kGruppi and must stay within 0-10. Row order decides the order inside a box
// and in the copy text, but not what is stored, since a row carries its own accessors.
constexpr PatologiaVisita kPatologie[] = {
    {0, u"MLChB_Ipertensione_Arteriosa", u"Ipertensione arteriosa", nullptr, &N::GetIPE_ART, &N::SetIPE_ART},
    {0, u"MLChB_Cardiopatia_Ischermica", u"Cardiopatia Ischermica", nullptr, &N::GetCAR_ISC, &N::SetCAR_ISC},
    {0, u"MLChB_Valvulopatia", u"Valvulopatia", nullptr, &N::GetVALVULO, &N::SetVALVULO},
    {0, u"MLChB_Fibrillazione_Atriale_Cronica", u"Fibrillazione atriale cronica", nullptr, &N::GetFIB_A_C, &N::SetFIB_A_C},
    {0, u"MLChB_InsVenArtInf", u"Insufficienza venosa arti inferiori", nullptr, &N::GetINS_VEN_ART_INF, &N::SetINS_VEN_ART_INF},
    {0, u"MLChB_ASO_TSA", u"ASO tronchi sovra aortici", u"Arteriopatia sclero obliterante tronchi sovra aortici", &N::GetASO_TSA, &N::SetASO_TSA},
    {0, u"MLChB_ASO_Arti_Inferiori", u"ASO arti inferiori", u"Arteriopatia sclero obliterante arti inferiori", &N::GetASO_ART_INF, &N::SetASO_ART_INF},
    {1, u"MLChB_Asma", u"Asma intrinseco", nullptr, &N::GetASMA, &N::SetASMA},
    {1, u"MLChB_AsmaAllergico", u"Asma allergico", nullptr, &N::GetASM_ALL, &N::SetASM_ALL},
    {1, u"MLChB_Bronchite_Cronica", u"Bronchite cronica", nullptr, &N::GetBRO_CRO, &N::SetBRO_CRO},
    {1, u"MLChB_BCPO", u"BPCO", nullptr, &N::GetBCPO, &N::SetBCPO},
    {1, u"MLChB_RiniteAllergica", u"Rinite allergica", nullptr, &N::GetRIN_ALL, &N::SetRIN_ALL},
    {1, u"MLChB_RiniteVasomotoria", u"Rinite vasomotoria", nullptr, &N::GetRIN_VAS, &N::SetRIN_VAS},
    {2, u"MLChB_Calcolosi_Renale", u"Calcolosi renale", nullptr, &N::GetCAL_REN, &N::SetCAL_REN},
    {2, u"MLChB_LitiasiRenale", u"Litiasi renale", nullptr, &N::GetLIT_REN, &N::SetLIT_REN},
    {2, u"MLChB_Cistite", u"Cistite", nullptr, &N::GetCISTITE, &N::SetCISTITE},
    {2, u"MLChB_PCO", u"PCO", nullptr, &N::GetPCO, &N::SetPCO},
    {3, u"MLChB_Dermatita_Contatto_Allergica", u"Dermatite da cont. allergica (DAC)", u"Dermatite da contatto allergica (DAC)", &N::GetDER_ALL, &N::SetDER_ALL},
    {3, u"MLChB_Dermatita_Contatto_Irritante", u"Dermatite da cont. irritante (DIC)", u"Dermatite da contatto irritante (DIC)", &N::GetDER_IRR, &N::SetDER_IRR},
    {3, u"MLChB_Eczema", u"Eczema atopico", nullptr, &N::GetECZEMA, &N::SetECZEMA},
    {3, u"MLChB_Psoriasi", u"Psoriasi", nullptr, &N::GetPSORIAS, &N::SetPSORIAS},
    {3, u"MLChB_Disidrosi_Iperidrosi_Palmo_Plantare", u"Disidrosi palmo-plantare", nullptr, &N::GetDIIP_PP, &N::SetDIIP_PP},
    {3, u"MLChB_Dermatite_Seborroica", u"Dermatite seborroica", nullptr, &N::GetDER_SEB, &N::SetDER_SEB},
    {3, u"MLChB_Acne", u"Acne", nullptr, &N::GetACNE, &N::SetACNE},
    {4, u"MLChB_Ipotiroidismo", u"Ipotiroidismo", nullptr, &N::GetIPOTIRO, &N::SetIPOTIRO},
    {4, u"MLChB_Ipertiroidismo", u"Ipertiroidismo", nullptr, &N::GetIPERTIR, &N::SetIPERTIR},
    {4, u"MLChB_Diabete_Mellito_Tipo_2", u"Diabete mellito tipo 2°", nullptr, &N::GetDIA_MEL, &N::SetDIA_MEL},
    {4, u"MLChB_Diabete_Insulinodipendente", u"Diabete insulinodipendente", nullptr, &N::GetDIA_INS, &N::SetDIA_INS},
    {5, u"MLChB_Ipoacusia_Tecnopatica", u"Ipoacusia tecnopatica", nullptr, &N::GetIPO_TEC, &N::SetIPO_TEC},
    {5, u"MLChB_Ipoacusia_Non_Tecnopatica", u"Ipoacusia non tecnopatica", nullptr, &N::GetIPO_N_T, &N::SetIPO_N_T},
    {5, u"MLChB_Otosclerosi", u"Otosclerosi", nullptr, &N::GetOTOSCLE, &N::SetOTOSCLE},
    {5, u"MLChB_SindromeVertiginosa", u"Sindrome vertiginosa", nullptr, &N::GetSIN_VER, &N::SetSIN_VER},
    {6, u"MLChB_Ernia_Rachide_Cervicale", u"Ernia cervicale", nullptr, &N::GetER_RA_C, &N::SetER_RA_C},
    {6, u"MLChB_ErniaDorsale", u"Ernia dorsale", nullptr, &N::GetERN_DOR, &N::SetERN_DOR},
    {6, u"MLChB_Ernia_Rachide_Lombo_Sacrale", u"Ernia lombosacrale", nullptr, &N::GetER_RA_L, &N::SetER_RA_L},
    {6, u"MLChB_Scoliosi", u"Scoliosi", nullptr, &N::GetSCOLIOS, &N::SetSCOLIOS},
    {6, u"MLChB_Spondiloartrosi", u"Spondilodiscoartrosi", nullptr, &N::GetSPONDIL, &N::SetSPONDIL},
    {6, u"MLCHB_Cifosi", u"Cifosi", nullptr, &N::GetCIFOSI, &N::SetCIFOSI},
    {6, u"MLChB_DitoAScatto", u"Dito a scatto", nullptr, &N::GetDIT_SCA, &N::SetDIT_SCA},
    {6, u"MlChB_SindromeDeQuervain", u"Sindrome di De Quervain", nullptr, &N::GetDE_QUAR, &N::SetDE_QUAR},
    {6, u"MLCB_Sindrome_Tunnel_Carpale", u"Sindrome tunnel carpale", nullptr, nullptr, nullptr, &N::GetTUN_CAR, &N::SetTUN_CAR},
    {6, u"MLCB_Meniscectomia", u"Meniscopatia", nullptr, nullptr, nullptr, &N::GetMENISCE, &N::SetMENISCE},
    {6, u"MLCB_Lesioni_Cuffia_Rotatori", u"Patol. della cuffia dei rotatori", nullptr, nullptr, nullptr, &N::GetCUF_ROT, &N::SetCUF_ROT},
    {6, u"MLCB_Epicondilite", u"Epicondilite", nullptr, nullptr, nullptr, &N::GetEPICON, &N::SetEPICON},
    {6, u"MLCB_ParestesieAS", u"Parestesie arti superiori", nullptr, nullptr, nullptr, &N::GetPAR_ART_SUP, &N::SetPAR_ART_SUP},
    {6, u"MLCB_ParestesieAI", u"Parestesie arti inferiori", nullptr, nullptr, nullptr, &N::GetPAR_ART_INF, &N::SetPAR_ART_INF},
    {6, u"MLCB_Condropatia", u"Condropatia", nullptr, nullptr, nullptr, &N::GetCONDROP, &N::SetCONDROP},
    {6, u"MLCB_Coxartrosi", u"Coxartrosi", nullptr, nullptr, nullptr, &N::GetCOXARTR, &N::SetCOXARTR},
    {7, u"MLChB_Ulcera_Gastrica", u"Ulcera gastrica/duodenale", nullptr, &N::GetULC_GAS, &N::SetULC_GAS},
    {7, u"MLChB_Ernia_Jatale", u"Ernia jatale", nullptr, &N::GetERN_JAT, &N::SetERN_JAT},
    {7, u"MLChB_Epatite_Infettiva", u"Epatite virale", nullptr, &N::GetEPA_INF, &N::SetEPA_INF},
    {7, u"MLChB_Epatopatia_Alcolica", u"Epatopatia alcolica", nullptr, &N::GetEPA_ALC, &N::SetEPA_ALC},
    {7, u"MLChB_Litiasi_Biliare", u"Litiasi biliare", nullptr, &N::GetLIT_BIL, &N::SetLIT_BIL},
    {7, u"MLChB_Rettocololite_Ulcerosa", u"Rettocolite Ulcerosa", nullptr, &N::GetRET_ULC, &N::SetRET_ULC},
    {7, u"MLChB_Gastrite", u"Gastrite", nullptr, &N::GetGASTRITE, &N::SetGASTRITE},
    {7, u"MLChB_MalRefGas", u"Malattia da reflusso gastroesofageo", nullptr, &N::GetMAL_REF_GAS, &N::SetMAL_REF_GAS},
    {7, u"MLChB_ColonIrritabile", u"Colon irritabile", nullptr, &N::GetCOLON_IRR, &N::SetCOLON_IRR},
    {7, u"MLChB_MalattiaDiCrohn", u"Malattia di Crohn", nullptr, &N::GetMAL_CRO, &N::SetMAL_CRO},
    {7, u"MLChB_MorboCeliaco", u"Morbo celiaco", nullptr, &N::GetMOR_CEL, &N::SetMOR_CEL},
    {8, u"MLChB_Miopia", u"Miopia", nullptr, &N::GetMIOPIA, &N::SetMIOPIA},
    {8, u"MLChB_Astigmatismo", u"Astigmatismo", nullptr, &N::GetASTIGMA, &N::SetASTIGMA},
    {8, u"MLChB_Presbiopia", u"Presbiopia", nullptr, &N::GetPRESBIO, &N::SetPRESBIO},
    {8, u"MLChB_Astenopia", u"Astenopia", nullptr, &N::GetASTENOPIA, &N::SetASTENOPIA},
    {8, u"MLCHB_Cataratta", u"Cataratta", nullptr, &N::GetCATARAT, &N::SetCATARAT},
    {8, u"MLChB_Glaucoma", u"Glaucoma", nullptr, &N::GetGLAUCOM, &N::SetGLAUCOM},
    {8, u"MLChB_Retinopatia", u"Retinopatia", nullptr, &N::GetRETINOP, &N::SetRETINOP},
    {8, u"MLChB_Discromatopsia", u"Discromatopsia", nullptr, &N::GetDISCROMATOPSIA, &N::SetDISCROMATOPSIA},
    {8, u"MLChB_Daltonico", u"Daltonismo", nullptr, &N::GetDALTONICO, &N::SetDALTONICO},
    {9, u"MLChB_Epilessia", u"Epilessia", nullptr, &N::GetEPILESS, &N::SetEPILESS},
    {9, u"MLChB_Vertigini", u"Vertigini", nullptr, &N::GetVERTIGI, &N::SetVERTIGI},
    {9, u"MLChB_Ansia_Depressione", u"Sindrome ansioso-depressiva", nullptr, &N::GetANS_DEP, &N::SetANS_DEP},
    {9, u"MLChB_Psicosi", u"Psicosi", nullptr, &N::GetPSICOSI, &N::SetPSICOSI},
    {9, u"MLChB_Altra_Psicopatia", u"Altra psicopatia", nullptr, &N::GetALT_PSI, &N::SetALT_PSI},
    {10, u"MLCHB_MalattieAutoimmune", u"Malattie autoimmune", nullptr, &N::GetMAL_AUT, &N::SetMAL_AUT},
    {10, u"MLChB_Neoplasia", u"Neoplasia", nullptr, &N::GetNEOPLAS, &N::SetNEOPLAS},
};

// Names the label of a side row by swapping the five characters "MLCB_" for "L_":
// MLCB_Epicondilite gives L_Epicondilite. It fits side rows only, because the "MLChB_" of a tick
// row is six characters long and would leave an underscore behind.
QString EtichettaLato(const PatologiaVisita &p) { return u"L_"_qs + QString::fromUtf16(p.controllo).mid(5); }

} // namespace

// Both spans view constant arrays of static lifetime, so a caller may keep them without copying.
std::span<const char16_t *const> GruppiPatologieVisita() { return kGruppi; }
std::span<const PatologiaVisita> PatologieVisita() { return kPatologie; }

// Controls are built here but stay blank: the lists get their entries and the ticks their state in
// CaricaDati, which has to run before the window is shown.
TF_GesVisPatologie::TF_GesVisPatologie(QWidget *parent)
    : TF_ModuloVisita(parent, u"Patologie"_qs, false, u"PngSpeedButton1"_qs)
    , PSB_CopiaPatologie(core::CreaPulsanteRapido(this, u"PSB_CopiaPatologie"_qs, u"Copia &Patologie in Anam.Pat."_qs))
{
    PSB_CopiaPatologie->setToolTip(u"Copia le patologie nell'anamnesi patologica"_qs);
    PSB_CopiaPatologie->setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(PSB_CopiaPatologie, &QToolButton::clicked, this, &TF_GesVisPatologie::PSB_CopiaPatologieClick);

    auto *contenuto = new QWidget;
    auto *griglia = new QGridLayout(contenuto);
    // One inner layout per group box, in the order of kGruppi, so that a row's gruppo picks its
    // layout directly.
    QList<QGridLayout *> righe;
    for (int g = 0; g < int(std::size(kGruppi)); ++g) {
        auto *box = new core::TML_GroupBox(QString::fromUtf16(kGruppi[g]), contenuto);
        box->setObjectName(u"MLGB_Gruppo%1"_qs.arg(g));
        righe << new QGridLayout(box);
        // Four boxes per row: group 5 goes to row 1, column 1, and group 10, the last, to row 2,
        // column 2. The top alignment keeps a short box from being stretched to the height of its
        // tallest neighbour.
        griglia->addWidget(box, g / 4, g % 4, Qt::AlignTop);
    }
    for (const PatologiaVisita &p : kPatologie) {
        // The index is not checked against the number of boxes, so a new group needs its caption
        // in kGruppi before a condition can use it.
        QGridLayout *l = righe[p.gruppo];
        // Read once, before anything is added: placing the label makes the grid grow, and the list
        // must land in the same row as its label.
        const int riga = l->rowCount();
        QWidget *box = l->parentWidget();
        if (p.Lato()) {
            l->addWidget(core::CreaEtichetta(box, EtichettaLato(p), QString::fromUtf16(p.didascalia)), riga, 0);
            auto *lista = core::CreaControllo<core::TML_ComboBox>(box, QString::fromUtf16(p.controllo));
            l->addWidget(lista, riga, 1);
            // Both branches append exactly one control. A row that appended none, or two, would
            // shift the ones after it, and values would then be loaded from and saved to the wrong
            // columns.
            m_controlli << lista;
        } else {
            auto *c = core::CreaControllo<core::TML_CheckBox>(box, QString::fromUtf16(p.controllo));
            c->setText(QString::fromUtf16(p.didascalia));
            // The hint is the long form of a shortened caption; the copy button writes it in place
            // of the caption.
            if (p.suggerimento)
                c->setToolTip(QString::fromUtf16(p.suggerimento));
            // A tick box spans both columns, as it carries its own caption and needs no label
            // beside it.
            l->addWidget(c, riga, 0, 1, 2);
            m_controlli << c;
        }
    }
    auto *colonna = new QVBoxLayout;
    colonna->addWidget(PSB_CopiaPatologie);
    colonna->addStretch();
    // Row 2, column 3 is the one cell the eleven boxes leave free in the grid. A twelfth group
    // would be placed there too (11 / 4 = 2, 11 % 4 = 3), so the button would have to move.
    griglia->addLayout(colonna, 2, 3);
    Disponi(contenuto);
}

// Goes through the table by index and lets the control's class choose the accessor. That is sound
// because the constructor made a combo box exactly where Lato() is true, so the pointer called is
// not null.
void TF_GesVisPatologie::CaricaDati(const records::TR_Vis_Normopatologia &record, bool mostraCopia)
{
    PSB_CopiaPatologie->setVisible(mostraCopia);
    for (int i = 0; i < int(std::size(kPatologie)); ++i) {
        const PatologiaVisita &p = kPatologie[i];
        if (auto *lista = qobject_cast<QComboBox *>(m_controlli[i])) {
            // The entries must be in the list before the lookup below, otherwise findData would
            // find no code and return -1 for a valid side as well.
            RiempiComboValoriFissi(lista, ValoriFissi::LatoNormopatologia);
            // A code outside 0-3 shows no side.
            lista->setCurrentIndex(lista->findData((record.*p.leggiLato)()));
        } else {
            static_cast<QCheckBox *>(m_controlli[i])->setChecked((record.*p.leggi)());
        }
    }
}

// The reverse of CaricaDati, writing back every condition whether or not it was changed. A side
// code the list does not hold does not survive the round trip: a stored 7 is shown as no selection
// and saved as 0.
void TF_GesVisPatologie::SalvaDati(records::TR_Vis_Normopatologia &record) const
{
    for (int i = 0; i < int(std::size(kPatologie)); ++i) {
        const PatologiaVisita &p = kPatologie[i];
        if (auto *lista = qobject_cast<QComboBox *>(m_controlli[i]))
            (record.*p.scriviLato)(lista->currentIndex() < 0 ? 0 : lista->currentData().toInt());
        else
            (record.*p.scrivi)(static_cast<QCheckBox *>(m_controlli[i])->isChecked());
    }
}

// Builds the text from the screen, so changes not yet saved to the record are included. The text
// is a snapshot: ticks changed afterwards do not enter it until the next press, which replaces it
// whole. Pieces follow the table, not the order of ticking: with MLChB_Asma and MLChB_ASO_TSA
// ticked it reads "Arteriopatia sclero obliterante tronchi sovra aortici, Asma intrinseco".
void TF_GesVisPatologie::PSB_CopiaPatologieClick()
{
    QStringList pezzi;
    for (int i = 0; i < int(std::size(kPatologie)); ++i) {
        const PatologiaVisita &p = kPatologie[i];
        if (auto *lista = qobject_cast<QComboBox *>(m_controlli[i])) {
            // Testing the shown text instead of the index skips a list without a selection and
            // also an entry whose caption is empty, so no caption is copied without a side after
            // it.
            if (!lista->currentText().isEmpty())
                pezzi << QString::fromUtf16(p.didascalia) + u' ' + lista->currentText();
        } else if (static_cast<QCheckBox *>(m_controlli[i])->isChecked()) {
            pezzi << QString::fromUtf16(p.suggerimento ? p.suggerimento : p.didascalia);
        }
    }
    // With nothing ticked or chosen the join gives an empty string, which also wipes the text of
    // an earlier press.
    m_testoCopia = pezzi.join(u", "_qs);
}

// On acceptance testoCopia is replaced even if the copy button was not pressed, and is then empty;
// a caller that adds the text to an anamnesis has to expect that.
bool ApriGesVisPatologie(records::TR_Vis_Normopatologia &record, bool mostraCopia, QString &testoCopia,
                         QWidget *parent)
{
    // The window lives on the stack and exec blocks until it closes, so the controls still hold
    // the user's choices when they are read below.
    TF_GesVisPatologie finestra(parent);
    finestra.CaricaDati(record, mostraCopia);
    if (finestra.exec() != QDialog::Accepted)
        return false;
    finestra.SalvaDati(record);
    testoCopia = finestra.TestoCopia();
    return true;
}

} // namespace vorkan::forms
