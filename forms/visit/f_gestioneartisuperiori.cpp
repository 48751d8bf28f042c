#include "forms/visit/f_gestioneartisuperiori.h"

#include "core/base/conversioni_sicure.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/selezionatabelle.h"
#include "forms/registry/combotabella.h"
#include "forms/visit/figuravisita.h"
#include "records/exams/vis_arti_superiori.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorkan::forms {

namespace {

using Ars = records::TR_Vis_Arti_Superiori;

enum class K {
    SiNo,   // two boxes _Si/_No over a three-state
    Anno,   // a year or days edit: empty below 1
    Spunta, // one box
    Lato,   // two boxes _Dx/_Sx over a side
    Testo,  // an edit, trimmed when saved
};

// One answer: its section (0 to 4 the pain and paresthesia groups, 5 absences, 6 diagnoses,
// 7 traumas), kind, control (the stem of a pair), caption, column and typing limit.
struct RispostaArtiSuperiori {
    int sezione;
    K tipo;
    const char16_t *nome;
    const char16_t *didascalia;
    int Ars::*intero = nullptr;
    bool Ars::*spunta = nullptr;
    QString Ars::*testo = nullptr;
    int limite = 0;
};

const RispostaArtiSuperiori kRisposte[] = {
    {0, K::SiNo, u"JVChB_Spa_Dolori", u"DOLORI ALLA SPALLA", &Ars::SPA_DOLORI},
    {0, K::Anno, u"MLE_Spa_Dolori_Inizio", u"Quando sono iniziati i disturbi? (anno)", &Ars::SPA_INIZIO, nullptr, nullptr, 4},
    {0, K::Spunta, u"JVChB_Spa_Dx", u"DX", nullptr, &Ars::SPA_DX},
    {0, K::Spunta, u"JVChB_Spa_Sx", u"SX", nullptr, &Ars::SPA_SX},
    {0, K::Spunta, u"JVChB_Spa_Farmaci", u"ha assunto farmaci", nullptr, &Ars::SPA_FARMACI},
    {0, K::Spunta, u"JVChB_Spa_Fisio", u"fisioterapia", nullptr, &Ars::SPA_FISIO},
    {0, K::Spunta, u"JVChB_Spa_Visof", u"vis. ortopedica/fisiatrica", nullptr, &Ars::SPA_VISOF},
    {0, K::Spunta, u"JVChB_Spa_Rx", u"RX", nullptr, &Ars::SPA_RX},
    {0, K::Spunta, u"JVChB_Spa_EcoRis", u"Ecografia/Risonanza", nullptr, &Ars::SPA_ECORIS},
    {0, K::Lato, u"JVChB_Spa_DolMov", u"dolore ai movimenti", &Ars::SPA_DOL_MOV},
    {0, K::Lato, u"JVChB_Spa_DolRip", u"dolore a riposo", &Ars::SPA_DOL_RIP},
    {0, K::Spunta, u"JVChB_Spa_Sp_Dc", u"dolore continuo", nullptr, &Ars::SPA_SP_DC},
    {0, K::Spunta, u"JVChB_Spa_Sp_D1s", u"almeno 1 settimana di dolore negli ultimi 12 mesi", nullptr, &Ars::SPA_SP_D1S},
    {0, K::Spunta, u"JVChB_Spa_Sp_D1m", u"almeno 1 volta al mese negli ultimi 12 mesi", nullptr, &Ars::SPA_SP_D1M},
    {0, K::Spunta, u"JVChB_Spa_Dim_Sn", u"dolore a episodi inferiori alla soglia", nullptr, &Ars::SPA_DIM_SN},
    {0, K::Testo, u"MLE_Spa_Dis_Min", u"DISTURBI MINORI", nullptr, nullptr, &Ars::SPA_DIS_MIN, 100},
    {1, K::SiNo, u"JVChB_Gom_Dolori", u"DOLORI AL GOMITO", &Ars::GOM_DOLORI},
    {1, K::Anno, u"MLE_Gom_Dolori_Inizio", u"Quando sono iniziati i disturbi? (anno)", &Ars::GOM_INIZIO, nullptr, nullptr, 4},
    {1, K::Spunta, u"JVChB_Gom_Dx", u"DX", nullptr, &Ars::GOM_DX},
    {1, K::Spunta, u"JVChB_Gom_Sx", u"SX", nullptr, &Ars::GOM_SX},
    {1, K::Spunta, u"JVChB_Gom_Farmaci", u"ha assunto farmaci", nullptr, &Ars::GOM_FARMACI},
    {1, K::Spunta, u"JVChB_Gom_Fisio", u"fisioterapia", nullptr, &Ars::GOM_FISIO},
    {1, K::Spunta, u"JVChB_Gom_Visof", u"vis. ortopedica/fisiatrica", nullptr, &Ars::GOM_VISOF},
    {1, K::Spunta, u"JVChB_Gom_Rx", u"RX", nullptr, &Ars::GOM_RX},
    {1, K::Spunta, u"JVChB_Gom_EcoRis", u"Ecografia/Risonanza", nullptr, &Ars::GOM_ECORIS},
    {1, K::Spunta, u"JVChB_Gom_Emg", u"EMG (elettromiografia)", nullptr, &Ars::GOM_EMG},
    {1, K::Lato, u"JVChB_Gom_Dol_Pre", u"dolore alla presa di oggetti o sollev. pesi", &Ars::GOM_DOL_PRE},
    {1, K::Lato, u"JVChB_Gom_Dol_Rip", u"dolore a riposo", &Ars::GOM_DOL_RIP},
    {1, K::Spunta, u"JVChB_Gom_Sp_Dc", u"dolore continuo", nullptr, &Ars::GOM_SP_DC},
    {1, K::Spunta, u"JVChB_Gom_Sp_D1s", u"almeno 1 settimana di dolore negli ultimi 12 mesi", nullptr, &Ars::GOM_SP_D1S},
    {1, K::Spunta, u"JVChB_Gom_Sp_D1m", u"almeno 1 volta al mese negli ultimi 12 mesi", nullptr, &Ars::GOM_SP_D1M},
    {1, K::Spunta, u"JVChB_Gom_Dim_Sn", u"dolore a episodi inferiori alla soglia", nullptr, &Ars::GOM_DIM_SN},
    {1, K::Testo, u"MLE_Gom_Dis_Min", u"DISTURBI MINORI", nullptr, nullptr, &Ars::GOM_DIS_MIN, 100},
    {2, K::SiNo, u"JVChB_Pom_Dolori", u"DOLORI A POLSO/MANO", &Ars::POM_DOLORI},
    {2, K::Anno, u"MLE_Pom_Dolori_Inizio", u"Quando sono iniziati i disturbi? (anno)", &Ars::POM_INIZIO, nullptr, nullptr, 4},
    {2, K::Spunta, u"JVChB_Pom_Farmaci", u"ha assunto farmaci", nullptr, &Ars::POM_FARMACI},
    {2, K::Spunta, u"JVChB_Pom_Fisio", u"fisioterapia", nullptr, &Ars::POM_FISIO},
    {2, K::Spunta, u"JVChB_Pom_Visof", u"vis. ortopedica/fisiatrica", nullptr, &Ars::POM_VISOF},
    {2, K::Spunta, u"JVChB_Pom_Rx", u"RX", nullptr, &Ars::POM_RX},
    {2, K::Spunta, u"JVChB_Pom_Eco", u"Ecografia", nullptr, &Ars::POM_ECO},
    {2, K::Spunta, u"JVChB_Pom_Riso", u"Risonanza", nullptr, &Ars::POM_RIS},
    {2, K::Spunta, u"JVChB_Pom_Emg", u"EMG (elettromiografia)", nullptr, &Ars::POM_EMG},
    {2, K::Lato, u"JVChB_Pom_Dol_Pre", u"dolore alla presa", &Ars::POM_DOL_PRE},
    {2, K::Lato, u"JVChB_Pom_Dol_Mov", u"dolore ai movimenti", &Ars::POM_DOL_MOV},
    {2, K::Lato, u"JVChB_Pom_Dol_Rip", u"dolore a riposo", &Ars::POM_DOL_RIP},
    {2, K::Lato, u"JVChB_Pom_Dol_1Di", u"dolore al 1° dito", &Ars::POM_DOL_1DI},
    {2, K::Lato, u"JVChB_Pom_Dol_Ald", u"dolore alle altre dita", &Ars::POM_DOL_ALD},
    {2, K::Lato, u"JVChB_Pom_Dol_Pal", u"dolore al palmo", &Ars::POM_DOL_POL},
    {2, K::Lato, u"JVChB_Pom_Dol_Dor", u"dolore al dorso", &Ars::POM_DOL_DOR},
    {2, K::Spunta, u"JVChB_Pom_Sp_Dc", u"dolore continuo", nullptr, &Ars::POM_SP_DC},
    {2, K::Spunta, u"JVChB_Pom_Sp_D1s", u"almeno 1 settimana di colore negli ultimi 12 mesi", nullptr, &Ars::POM_SP_D1S},
    {2, K::Spunta, u"JVChB_Pom_Sp_D1m", u"almeno 1 volta al mese negli ultimi 12 mesi", nullptr, &Ars::POM_SP_D1M},
    {2, K::Spunta, u"JVChB_Pom_Dim_Sn", u"dolore a episodi inferiori alla soglia", nullptr, &Ars::POM_DIM_SN},
    {2, K::Testo, u"MLE_Pom_Dis_Min", u"DISTURBI MINORI", nullptr, nullptr, &Ars::POM_DIS_MIN, 100},
    {2, K::Spunta, u"JVChB_Pom_Sx_P", u"SX pollice", nullptr, &Ars::POM_SX_P},
    {2, K::Spunta, u"JVChB_Pom_Sx_I", u"SX indice", nullptr, &Ars::POM_SX_I},
    {2, K::Spunta, u"JVChB_Pom_Sx_M", u"SX medio", nullptr, &Ars::POM_SX_M},
    {2, K::Spunta, u"JVChB_Pom_Sx_A", u"SX anulare", nullptr, &Ars::POM_SX_A},
    {2, K::Spunta, u"JVChB_Pom_Sx_G", u"SX mignolo", nullptr, &Ars::POM_SX_G},
    {2, K::Spunta, u"JVChB_Pom_Dx_P", u"DX pollice", nullptr, &Ars::POM_DX_P},
    {2, K::Spunta, u"JVChB_Pom_Dx_I", u"DX indice", nullptr, &Ars::POM_DX_I},
    {2, K::Spunta, u"JVChB_Pom_Dx_M", u"DX medio", nullptr, &Ars::POM_DX_M},
    {2, K::Spunta, u"JVChB_Pom_Dx_A", u"DX anulare", nullptr, &Ars::POM_DX_A},
    {2, K::Spunta, u"JVChB_Pom_Dx_G", u"DX mignolo", nullptr, &Ars::POM_DX_G},
    {3, K::SiNo, u"JVChB_Pan_Dolori", u"PARESTESIE NOTTURNE", &Ars::PAN_DOLORI},
    {3, K::Anno, u"MLE_Pan_Dolori_Inizio", u"Quando sono iniziati i disturbi? (anno)", &Ars::PAN_INIZIO, nullptr, nullptr, 4},
    {3, K::Spunta, u"JVChB_Pan_Farmaci", u"ha assunto farmaci", nullptr, &Ars::PAN_FARMACI},
    {3, K::Spunta, u"JVChB_Pan_Fisio", u"fisioterapia", nullptr, &Ars::PAN_FISIO},
    {3, K::Spunta, u"JVChB_Pan_Visof", u"vis. ortopedica/fisiatr.", nullptr, &Ars::PAN_VISOF},
    {3, K::Spunta, u"JVChB_Pan_Neuro", u"visita neurologica", nullptr, &Ars::PAN_NEURO},
    {3, K::Spunta, u"JVChB_Pan_Eco", u"Ecografia", nullptr, &Ars::PAN_ECO},
    {3, K::Spunta, u"JVChB_Pan_Emg", u"EMG (elettromiografia)", nullptr, &Ars::PAN_EMG},
    {3, K::Lato, u"JVChB_Pan_Braccio", u"braccio", &Ars::PAN_BRACCIO},
    {3, K::Lato, u"JVChB_Pan_Avam", u"avambraccio", &Ars::PAN_AVAM},
    {3, K::Lato, u"JVChB_Pan_Mano", u"mano", &Ars::PAN_MANO},
    {3, K::Lato, u"JVChB_Pan_M_10m", u"durano meno di 10 minuti.", &Ars::PAN_M_10M},
    {3, K::Lato, u"JVChB_Pan_P_10m", u"durano più di 10 minuti.", &Ars::PAN_P_10M},
    {3, K::Lato, u"JVChB_Pan_D_Sonno", u"compaiono durante il sonno", &Ars::PAN_D_SONNO},
    {3, K::Lato, u"JVChB_Pan_D_Risve", u"compaiono al risveglio", &Ars::PAN_D_RISVE},
    {3, K::Spunta, u"JVChB_Pan_Sp_Dc", u"disturbano il sonno quasi tutte le notti.", nullptr, &Ars::PAN_SP_TNOT},
    {3, K::Spunta, u"JVChB_Pan_Sp_D1s", u"comparse almeno 1 settimana negli ultimi 12 mesi", nullptr, &Ars::PAN_SP_1S},
    {3, K::Spunta, u"JVChB_Pan_Sp_D1m", u"sono comparse almeno 1 giorno al mese", nullptr, &Ars::PAN_SP_1M},
    {3, K::Spunta, u"JVChB_Pan_Dim_Sn", u"disturbi a episodi inferiori alla soglia", nullptr, &Ars::PAN_DIM_SN},
    {3, K::Testo, u"MLE_Pan_Dis_Min", u"DISTURBI MINORI", nullptr, nullptr, &Ars::PAN_DIS_MIN, 100},
    {3, K::Spunta, u"JVChB_Pan_Sx_P", u"SX pollice", nullptr, &Ars::PAN_SX_P},
    {3, K::Spunta, u"JVChB_Pan_Sx_I", u"SX indice", nullptr, &Ars::PAN_SX_I},
    {3, K::Spunta, u"JVChB_Pan_Sx_M", u"SX medio", nullptr, &Ars::PAN_SX_M},
    {3, K::Spunta, u"JVChB_Pan_Sx_A", u"SX anulare", nullptr, &Ars::PAN_SX_A},
    {3, K::Spunta, u"JVChB_Pan_Sx_G", u"SX mignolo", nullptr, &Ars::PAN_SX_G},
    {3, K::Spunta, u"JVChB_Pan_Dx_P", u"DX pollice", nullptr, &Ars::PAN_DX_P},
    {3, K::Spunta, u"JVChB_Pan_Dx_I", u"DX indice", nullptr, &Ars::PAN_DX_I},
    {3, K::Spunta, u"JVChB_Pan_Dx_M", u"DX medio", nullptr, &Ars::PAN_DX_M},
    {3, K::Spunta, u"JVChB_Pan_Dx_A", u"DX anulare", nullptr, &Ars::PAN_DX_A},
    {3, K::Spunta, u"JVChB_Pan_Dx_G", u"DX mignolo", nullptr, &Ars::PAN_DX_G},
    {4, K::SiNo, u"JVChB_Pad_Dolori", u"PARESTESIE DIURNE", &Ars::PAD_DOLORI},
    {4, K::Anno, u"MLE_Pad_Dolori_Inizio", u"Quando sono iniziati i disturbi? (anno)", &Ars::PAD_INIZIO, nullptr, nullptr, 4},
    {4, K::Spunta, u"JVChB_Pad_Farmaci", u"ha assunto farmaci", nullptr, &Ars::PAD_FARMACI},
    {4, K::Spunta, u"JVChB_Pad_Fisio", u"fisioterapia", nullptr, &Ars::PAD_FISIO},
    {4, K::Spunta, u"JVChB_Pad_Visiof", u"vis. ortopedica/fisiatr.", nullptr, &Ars::PAD_VISOF},
    {4, K::Spunta, u"JVChB_Pad_Neuro", u"visita neurologica", nullptr, &Ars::PAD_NEURO},
    {4, K::Spunta, u"JVChB_Pad_Eco", u"Ecografia", nullptr, &Ars::PAD_ECO},
    {4, K::Spunta, u"JVChB_Pad_Emg", u"EMG (elettromiografia)", nullptr, &Ars::PAD_EMG},
    {4, K::Lato, u"JVChB_Pad_Braccio", u"braccio", &Ars::PAD_BRACCIO},
    {4, K::Lato, u"JVChB_Pad_Avam", u"avambraccio", &Ars::PAD_AVAM},
    {4, K::Lato, u"JVChB_Pad_Mano", u"mano", &Ars::PAD_MANO},
    {4, K::Lato, u"JVChB_Pad_M_10m", u"durano meno di 10 minuti.", &Ars::PAD_M_10M},
    {4, K::Lato, u"JVChB_Pad_P_10m", u"durano piùdi 10 minuti.", &Ars::PAD_P_10M},
    {4, K::Lato, u"JVChB_Pad_Bra_Sol", u"compaiono a braccia sollevate", &Ars::PAD_BRA_SOL},
    {4, K::Lato, u"JVChB_Pad_App_Gom", u"compaiono appoggiando il gomito", &Ars::PAD_APP_GOM},
    {4, K::Lato, u"JVChB_Pad_Pre_For", u"compaiono nelle prese con forza o duran. lavoro", &Ars::PAD_PRE_FOR},
    {4, K::Spunta, u"JVChB_Pad_Sp_Dc", u"disturbano il sonno quasi tutti i giorni", nullptr, &Ars::PAN_SP_TGIO},
    {4, K::Spunta, u"JVChB_Pad_Sp_D1s", u"comparse almeno 1 settimana negli ultimi 12 mesi", nullptr, &Ars::PAD_SP_1S},
    {4, K::Spunta, u"JVChB_Pad_Sp_D1m", u"sono comparse almeno 1 giorno al mese", nullptr, &Ars::PAD_SP_1M},
    {4, K::Spunta, u"JVChB_Pad_Dim_Sn", u"disturbi a episodi inferiori alla soglia", nullptr, &Ars::PAD_DIM_SN},
    {4, K::Testo, u"MLE_Pad_Dis_Min", u"DISTURBI MINORI", nullptr, nullptr, &Ars::PAD_DIS_MIN, 100},
    {4, K::Spunta, u"JVChB_Pad_Spalla_Sx", u"SX spalla", nullptr, &Ars::PAD_SX_S},
    {4, K::Spunta, u"JVChB_Pad_Spalla_Dx", u"DX spalla", nullptr, &Ars::PAD_DX_S},
    {4, K::Spunta, u"JVChB_Pad_Gomito_Sx", u"SX gomito", nullptr, &Ars::PAD_SX_G},
    {4, K::Spunta, u"JVChB_Pad_Gomito_Dx", u"DX gomito", nullptr, &Ars::PAD_DX_G},
    {4, K::Spunta, u"JVChB_Pad_Polso_Sx", u"SX polso", nullptr, &Ars::PAD_SX_P},
    {4, K::Spunta, u"JVChB_Pad_Polso_Dx", u"DX polso", nullptr, &Ars::PAD_DX_P},
    {5, K::SiNo, u"JVChB_Asl_Das", u"ASSENZE DAL LAVORO PER DISTURBI ARTI SUPERIORI", &Ars::ASL_DAS},
    {5, K::Anno, u"MLE_Asl_Das_Giorni", u"SE SI GIORNI", &Ars::ASL_GIO, nullptr, nullptr, 4},
    {6, K::SiNo, u"JVChB_Dia_Int", u"DIAGNOSI DI INTERESSE (già conosciute)", &Ars::DIA_INT},
    {6, K::SiNo, u"JVChB_Dia_Spa", u"SPALLA (periartrite scapolo-omerale; tendiniti etc.)", &Ars::DIA_SPA},
    {6, K::Testo, u"MLE_Dia_Spa_Quando", u"QUANDO?", nullptr, nullptr, &Ars::DIA_SPA_Q, 20},
    {6, K::Testo, u"MLE_Dia_Spa_Note", u"", nullptr, nullptr, &Ars::DIA_SPA_N, 20},
    {6, K::SiNo, u"JVChB_Dia_Gom", u"GOMITO (epicondilite; epitrocleite; etc.)", &Ars::DIA_GOM},
    {6, K::Testo, u"MLE_Dia_Gom_Quando", u"QUANDO?", nullptr, nullptr, &Ars::DIA_GOM_Q, 20},
    {6, K::Testo, u"MLE_Dia_Gom_Note", u"", nullptr, nullptr, &Ars::DIA_GOM_N, 20},
    {6, K::SiNo, u"JVChB_Dia_Pm1", u"POLSO/MANO tendiniti; cisti tendinee, ecc", &Ars::DIA_PM_1},
    {6, K::Testo, u"MLE_Dia_Pm1_Quando", u"QUANDO?", nullptr, nullptr, &Ars::DIA_PM_1Q, 20},
    {6, K::Testo, u"MLE_Dia_Pm1_Note", u"", nullptr, nullptr, &Ars::DIA_PM_1N, 20},
    {6, K::SiNo, u"JVChB_Dia_Pm2", u"POLSO/MANO sindrome del tunnel carpale, Guyon", &Ars::DIA_PM_2},
    {6, K::Testo, u"MLE_Dia_Pm2_Quando", u"QUANDO?", nullptr, nullptr, &Ars::DIA_PM_2Q, 20},
    {6, K::Testo, u"MLE_Dia_Pm2_Note", u"", nullptr, nullptr, &Ars::DIA_PM_2N, 20},
    {7, K::SiNo, u"JVChB_Tra_Spa", u"SPALLA", &Ars::TRA_SPA},
    {7, K::Testo, u"MLE_Tra_Spa_Quando", u"QUANDO?", nullptr, nullptr, &Ars::TRA_SPA_Q, 20},
    {7, K::Testo, u"MLE_Tra_Spa_Note", u"", nullptr, nullptr, &Ars::TRA_SPA_N, 20},
    {7, K::SiNo, u"JVChB_Tra_Gom", u"GOMITO", &Ars::TRA_GOM},
    {7, K::Testo, u"MLE_Tra_Gom_Quando", u"QUANDO?", nullptr, nullptr, &Ars::TRA_GOM_Q, 20},
    {7, K::Testo, u"MLE_Tra_Gom_Note", u"", nullptr, nullptr, &Ars::TRA_GOM_N, 20},
    {7, K::SiNo, u"JVChB_Tra_Pm1", u"POLSO/MANO", &Ars::TRA_PM_1},
    {7, K::Testo, u"MLE_Tra_Pm1_Quando", u"QUANDO?", nullptr, nullptr, &Ars::TRA_PM_1Q, 20},
    {7, K::Testo, u"MLE_Tra_Pm1_Note", u"", nullptr, nullptr, &Ars::TRA_PM_1N, 20},
};

constexpr const char16_t *kSezioni[] = {
    u"DOLORI ALLA SPALLA",
    u"DOLORI AL GOMITO",
    u"DOLORI A POLSO/MANO",
    u"PARESTESIE NOTTURNE",
    u"PARESTESIE DIURNE",
    u"ASSENZE DAL LAVORO PER DISTURBI ARTI SUPERIORI",
    u"DIAGNOSI DI INTERESSE (già conosciute)",
    u"TRAUMI ARTI SUPERIORI (contusioni - fratture - strappi muscolari, etc.)",
};

QString A16(const char16_t *t) { return QString::fromUtf16(t); }

// The pain and paresthesia groups show "NO" before "SI"; absences, diagnoses and traumas
// "SI" first.
bool NoPrima(const RispostaArtiSuperiori &r) { return r.sezione <= 4; }

// The two texts shown trimmed; the others as stored.
bool MostraRifilato(const RispostaArtiSuperiori &r)
{
    return r.testo == &Ars::PAN_DIS_MIN || r.testo == &Ars::PAD_DIS_MIN;
}

} // namespace

TF_GestioneArtiSuperiori::TF_GestioneArtiSuperiori(QWidget *parent, core::Database *db)
    : TF_ModuloVisita(parent, u"Questionario Arti Superiori"_qs, true)
    , MLM_Note(core::CreaControllo<core::TML_Memo>(nullptr, u"MLM_Note"_qs))
    , MLE_Conclusioni(core::CreaControllo<core::TML_Edit>(nullptr, u"MLE_Conclusioni"_qs))
    , m_db(db)
{
    auto *contenuto = new QWidget;
    contenuto->setObjectName(u"P_Questionario"_qs);
    contenuto->setAutoFillBackground(true);
    QPalette bianco = contenuto->palette();
    bianco.setColor(QPalette::Window, Qt::white);
    contenuto->setPalette(bianco);
    auto *metà = new QHBoxLayout(contenuto);
    auto *sinistra = new QVBoxLayout;
    auto *destra = new QVBoxLayout;
    metà->addLayout(sinistra);
    metà->addLayout(destra);
    auto *titolo = core::CreaEtichetta(contenuto, u"L_Disturbi12Mesi"_qs, u"DISTURBI NEGLI ULTIMI 12 MESI"_qs);
    sinistra->addWidget(titolo);
    QList<QGridLayout *> griglie;
    for (int s = 0; s < int(std::size(kSezioni)); ++s) {
        auto *box = new QGroupBox(A16(kSezioni[s]), contenuto);
        box->setObjectName(u"GB_Sezione%1"_qs.arg(s));
        (s <= 2 ? sinistra : destra)->addWidget(box);
        griglie << new QGridLayout(box);
    }
    const auto nuovaCasella = [this](QWidget *padre, const QString &nome, const QString &testo) {
        auto *c = core::CreaControllo<core::TML_CheckBox>(padre, nome);
        c->setText(testo);
        return c;
    };
    // The drawings of the pain and paresthesia groups; a box with a place on one sits there,
    // its caption as its tip.
    const char16_t *fileFigure[] = {u"arti_superiori_spalle.svg", u"arti_superiori_gomiti.svg",
                                    u"arti_superiori_mani_polso.svg", u"arti_superiori_mani_notturne.svg",
                                    u"arti_superiori_corpo.svg"};
    QList<FiguraVisita *> figure;
    for (int s = 0; s < int(std::size(fileFigure)); ++s) {
        const QString file = A16(fileFigure[s]);
        auto *f = new FiguraVisita(file, griglie[s]->parentWidget());
        f->setObjectName(u"FIG_"_qs + file.chopped(4));
        f->setMinimumSize(f->sizeHint());
        figure << f;
    }
    for (const RispostaArtiSuperiori &r : kRisposte) {
        QGridLayout *g = griglie[r.sezione];
        QWidget *box = g->parentWidget();
        const int riga = g->rowCount();
        const QString nome = A16(r.nome);
        switch (r.tipo) {
        case K::SiNo: {
            g->addWidget(new QLabel(A16(r.didascalia), box), riga, 0);
            auto *h = new QHBoxLayout;
            QCheckBox *si = nuovaCasella(box, nome + u"_Si"_qs, u"SI"_qs);
            QCheckBox *no = nuovaCasella(box, nome + u"_No"_qs, u"NO"_qs);
            h->addWidget(NoPrima(r) ? no : si);
            h->addWidget(NoPrima(r) ? si : no);
            h->addStretch();
            g->addLayout(h, riga, 1);
            for (QCheckBox *c : {si, no})
                connect(c, &QCheckBox::clicked, this, [this, c] { CheckSiNo(c); });
            break;
        }
        case K::Lato: {
            g->addWidget(new QLabel(A16(r.didascalia), box), riga, 0);
            auto *h = new QHBoxLayout;
            h->addWidget(nuovaCasella(box, nome + u"_Dx"_qs, u"DX"_qs));
            h->addWidget(nuovaCasella(box, nome + u"_Sx"_qs, u"SX"_qs));
            h->addStretch();
            g->addLayout(h, riga, 1);
            break;
        }
        case K::Spunta: {
            if (r.sezione < figure.size() && figure[r.sezione]->HaElemento(nome)) {
                QCheckBox *c = nuovaCasella(box, nome, QString());
                c->setToolTip(A16(r.didascalia));
                figure[r.sezione]->Colloca(c);
                break;
            }
            QCheckBox *c = nuovaCasella(box, nome, A16(r.didascalia));
            g->addWidget(c, riga, 0, 1, 2);
            if (nome.contains(u"_Sp_D"))
                connect(c, &QCheckBox::clicked, this, [this, c] { CheckSogliaPositiva(c); });
            break;
        }
        case K::Anno:
        case K::Testo: {
            if (!A16(r.didascalia).isEmpty())
                g->addWidget(new QLabel(A16(r.didascalia), box), riga, 0);
            auto *e = core::CreaControllo<core::TML_Edit>(box, nome);
            e->ImpostaLunghezzaMassima(r.limite);
            g->addWidget(e, riga, 1);
            break;
        }
        }
    }
    const auto nota = [](QWidget *padre, const QString &nome, const QString &testo) {
        auto *l = core::CreaEtichetta(padre, nome, testo);
        l->setWordWrap(true);
        return l;
    };
    for (int s = 0; s < figure.size(); ++s) {
        QGridLayout *g = griglie[s];
        QWidget *box = g->parentWidget();
        auto *v = new QVBoxLayout;
        if (s == 3)
            v->addWidget(nota(box, u"L_Pan_Parestesie"_qs,
                              u"formicolio, bruciore, intorpidimento, senso di puntura di spillo o di scossa"_qs));
        v->addWidget(figure[s], 0, Qt::AlignHCenter);
        if (s == 2)
            v->addWidget(nota(box, u"L_Pom_IndicareFigura"_qs, u"NB : Indicare nella figura le aree dei disturbi."_qs));
        if (s == 3)
            v->addWidget(nota(box, u"L_Pan_IndicareFigura"_qs, u"NB : Indicare sulla figura le aree dei disturbi."_qs));
        v->addStretch();
        g->addLayout(v, 0, 2, g->rowCount(), 1);
    }
    auto *note = new QGroupBox(contenuto);
    note->setObjectName(u"GB_Note"_qs);
    sinistra->addWidget(note);
    auto *gn = new QGridLayout(note);
    MLM_Note->setParent(note);
    MLE_Conclusioni->setParent(note);
    MLE_Conclusioni->ImpostaLunghezzaMassima(100);
    const auto pulsante = [note](const QString &nome, const QString &testo, const QString &suggerimento) {
        QToolButton *b = core::CreaPulsanteRapido(note, nome, testo);
        b->setToolTip(suggerimento);
        return b;
    };
    SB_NoteOperative = pulsante(u"SB_NoteOperative"_qs, u"..."_qs, u"Valori di Default per Note"_qs);
    SB_AddNotaOperativa = pulsante(u"SB_AddNotaOperativa"_qs, u"+"_qs, u"Inserisce nuova Nota"_qs);
    SB_Giudizio1Rachide =
        pulsante(u"SB_Giudizio1Rachide"_qs, u"..."_qs, u"Valori di Default per Conclusioni Arti Superiori"_qs);
    SB_AddGiudizio1 = pulsante(u"SB_AddGiudizio1"_qs, u"+"_qs, u"Inserisce nuova Conclusione per Arti Superiori"_qs);
    SB_CopiaConValRis = pulsante(u"SB_CopiaConValRis"_qs, u"="_qs, u"Copia la Conclusione come Valore Risultato"_qs);
    gn->addWidget(core::CreaEtichetta(note, u"L_Note"_qs, u"Note"_qs), 0, 0);
    gn->addWidget(SB_NoteOperative, 0, 1);
    gn->addWidget(SB_AddNotaOperativa, 0, 2);
    gn->addWidget(MLM_Note, 1, 0, 1, 4);
    gn->addWidget(core::CreaEtichetta(note, u"L_Conclusioni"_qs, u"Conclusioni"_qs), 2, 0);
    gn->addWidget(SB_Giudizio1Rachide, 2, 1);
    gn->addWidget(SB_AddGiudizio1, 2, 2);
    gn->addWidget(SB_CopiaConValRis, 2, 3);
    gn->addWidget(MLE_Conclusioni, 3, 0, 1, 4);
    sinistra->addStretch();
    destra->addStretch();
    connect(SB_NoteOperative, &QToolButton::clicked, this, &TF_GestioneArtiSuperiori::SB_NoteOperativeClick);
    connect(SB_AddNotaOperativa, &QToolButton::clicked, this, &TF_GestioneArtiSuperiori::SB_AddNotaOperativaClick);
    connect(SB_Giudizio1Rachide, &QToolButton::clicked, this, &TF_GestioneArtiSuperiori::SB_Giudizio1RachideClick);
    connect(SB_AddGiudizio1, &QToolButton::clicked, this, &TF_GestioneArtiSuperiori::SB_AddGiudizio1Click);
    connect(SB_CopiaConValRis, &QToolButton::clicked, this, &TF_GestioneArtiSuperiori::SB_CopiaConValRisClick);
    connect(PSB_Stampa, &QPushButton::clicked, this, &TF_GestioneArtiSuperiori::PSB_StampaClick);
    Disponi(contenuto);
}

QCheckBox *TF_GestioneArtiSuperiori::casella(const QString &nome) const { return findChild<QCheckBox *>(nome); }

void TF_GestioneArtiSuperiori::ImpostaParametri(records::TR_Vis_Arti_Superiori &record, int dipendente,
                                                const QDate &dataVisita)
{
    m_record = &record;
    ImpostaVisita(dipendente, dataVisita);
}

void TF_GestioneArtiSuperiori::CaricaDatiAVideo()
{
    const Ars &rec = *m_record;
    for (const RispostaArtiSuperiori &r : kRisposte) {
        const QString nome = A16(r.nome);
        switch (r.tipo) {
        case K::SiNo:
            casella(nome + u"_Si"_qs)->setChecked(rec.*r.intero == 1);
            casella(nome + u"_No"_qs)->setChecked(rec.*r.intero == 2);
            break;
        case K::Lato:
            // A stored 4 ("R") ticks neither.
            casella(nome + u"_Dx"_qs)->setChecked(rec.*r.intero == 1 || rec.*r.intero == 3);
            casella(nome + u"_Sx"_qs)->setChecked(rec.*r.intero == 2 || rec.*r.intero == 3);
            break;
        case K::Spunta:
            casella(nome)->setChecked(rec.*r.spunta);
            break;
        case K::Anno:
            findChild<QLineEdit *>(nome)->setText(rec.*r.intero < 1 ? QString() : QString::number(rec.*r.intero));
            break;
        case K::Testo:
            findChild<QLineEdit *>(nome)->setText(MostraRifilato(r) ? (rec.*r.testo).trimmed() : rec.*r.testo);
            break;
        }
    }
    ImpostaTestoMemo(MLM_Note, rec.NOTE_OPER);
    MLE_Conclusioni->setText(rec.CONCLUSIONI);
}

void TF_GestioneArtiSuperiori::SalvaIn(records::TR_Vis_Arti_Superiori &rec) const
{
    for (const RispostaArtiSuperiori &r : kRisposte) {
        const QString nome = A16(r.nome);
        switch (r.tipo) {
        case K::SiNo: {
            const bool si = casella(nome + u"_Si"_qs)->isChecked();
            const bool no = casella(nome + u"_No"_qs)->isChecked();
            // Both ticked cannot come from clicks; the order is the sheet's.
            if (NoPrima(r))
                rec.*r.intero = no ? 2 : si ? 1 : 0;
            else
                rec.*r.intero = si ? 1 : no ? 2 : 0;
            break;
        }
        case K::Lato: {
            const bool dx = casella(nome + u"_Dx"_qs)->isChecked();
            const bool sx = casella(nome + u"_Sx"_qs)->isChecked();
            rec.*r.intero = dx && sx ? 3 : dx ? 1 : sx ? 2 : 0;
            break;
        }
        case K::Spunta:
            rec.*r.spunta = casella(nome)->isChecked();
            break;
        case K::Anno:
            rec.*r.intero = core::ConvertiStringaIntero(findChild<QLineEdit *>(nome)->text());
            break;
        case K::Testo:
            rec.*r.testo = findChild<QLineEdit *>(nome)->text().trimmed();
            break;
        }
    }
    rec.NOTE_OPER = TestoMemo(MLM_Note);
    rec.CONCLUSIONI = MLE_Conclusioni->text();
}

void TF_GestioneArtiSuperiori::SalvaDatiDaVideo() { SalvaIn(*m_record); }

std::optional<QString> TF_GestioneArtiSuperiori::ControllaDati() const
{
    return TestoTroppoLungo(*m_record, [this](Ars &prova) { SalvaIn(prova); });
}

void TF_GestioneArtiSuperiori::CheckSiNo(QCheckBox *c)
{
    if (!c->isChecked())
        return;
    const QString nome = c->objectName();
    const bool si = nome.contains(u"_Si");
    const QString propria = si ? u"_Si"_qs : u"_No"_qs;
    if (QCheckBox *gemella = casella(QString(nome).replace(propria, si ? u"_No"_qs : u"_Si"_qs)))
        gemella->setChecked(false);
    for (const char16_t *parte : {u"_Inizio", u"_Giorni", u"_Quando"}) {
        const QString nomeEdit = QString(nome).replace(u"JVChB_"_qs, u"MLE_"_qs).replace(propria, A16(parte));
        if (auto *e = findChild<QLineEdit *>(nomeEdit)) {
            e->setEnabled(si);
            if (!si)
                e->clear();
        }
    }
}

void TF_GestioneArtiSuperiori::CheckSogliaPositiva(QCheckBox *c)
{
    if (!c->isChecked())
        return;
    const QString nome = c->objectName();
    for (const char16_t *criterio : {u"_Sp_Dc", u"_Sp_D1s", u"_Sp_D1m"}) {
        if (!nome.contains(A16(criterio)))
            continue;
        for (const char16_t *altro : {u"_Sp_Dc", u"_Sp_D1s", u"_Sp_D1m"})
            if (altro != criterio)
                if (QCheckBox *a = casella(QString(nome).replace(A16(criterio), A16(altro))))
                    a->setChecked(false);
        return;
    }
}

void TF_GestioneArtiSuperiori::PSB_StampaClick() { StampaDocumento(70, *m_record); }

void TF_GestioneArtiSuperiori::SB_NoteOperativeClick()
{
    QString testo = TestoMemo(MLM_Note);
    if (core::SelezionaNoteOperative(u"Note"_qs, testo) == core::EsitoDialogo::Confermato)
        ImpostaTestoMemo(MLM_Note, testo);
}

void TF_GestioneArtiSuperiori::SB_AddNotaOperativaClick()
{
    if (const auto voce = NuovaVoceTabella(int(core::TipoTabella::NoteOperative), m_db))
        ImpostaTestoMemo(MLM_Note, voce->descrizione);
}

void TF_GestioneArtiSuperiori::SB_Giudizio1RachideClick()
{
    QString testo = MLE_Conclusioni->text();
    if (core::SelezionaConclusioniArtiSuperiori(u"Conclusioni"_qs, testo) == core::EsitoDialogo::Confermato)
        MLE_Conclusioni->setText(testo);
}

void TF_GestioneArtiSuperiori::SB_AddGiudizio1Click()
{
    if (const auto voce = NuovaVoceTabella(int(core::TipoTabella::ConclusioniArtiSuperiori), m_db))
        MLE_Conclusioni->setText(voce->descrizione);
}

void TF_GestioneArtiSuperiori::SB_CopiaConValRisClick() { m_risultato = MLE_Conclusioni->text(); }

bool ApriGestioneArtiSuperiori(records::TR_Vis_Arti_Superiori &record, int dipendente, QString &risultato,
                               const QDate &dataVisita, QWidget *parent, core::Database *db)
{
    TF_GestioneArtiSuperiori finestra(parent, db);
    finestra.Posiziona(1100, 725);
    finestra.ImpostaParametri(record, dipendente, dataVisita);
    finestra.CaricaDatiAVideo();
    if (finestra.exec() != QDialog::Accepted)
        return false;
    if (RisultatoDaConclusioni())
        risultato = finestra.MLE_Conclusioni->text().trimmed();
    else if (finestra.Risultato())
        risultato = *finestra.Risultato();
    finestra.SalvaDatiDaVideo();
    return true;
}

} // namespace vorkan::forms
