#pragma once

#include "services/reports_data/conteggiesami.h"
#include "services/reports_data/sorveglianza.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// The yearly surveillance figures of one company (or production unit) as the preparation
// fills them and the Allegato 3B outputs read them. The counts are those of
// services/reports_data: a pair is men and women, a triple is indexed by sex (0 not
// given, 1 men, 2 women; outputs read 1 and 2).
namespace vorkan::statutory {

using services::reports::AltroRischio;
using services::reports::ContatoriSesso;
using services::reports::MatriceRischi;
using services::reports::RepartoEsami;
using services::reports::TContatoriEsami;

// One occupational-disease line: identifier, description and workers by sex.
using TRecMalPro = services::reports::MalattiaProfessionale;

// Fitness class 0 to 11 by sex index.
using TabellaGiudizi = std::array<std::array<int, 3>, 12>;

class TOggetto_Allegato3B_2012 {
public:
    TOggetto_Allegato3B_2012() = default;
    TOggetto_Allegato3B_2012(const TOggetto_Allegato3B_2012 &) = default;
    TOggetto_Allegato3B_2012 &operator=(const TOggetto_Allegato3B_2012 &) = default;
    virtual ~TOggetto_Allegato3B_2012() = default;

    // Empties the texts and lists and zeroes every counter, ready for another company.
    virtual void Inizializza();

    bool operator==(const TOggetto_Allegato3B_2012 &) const = default;

    QString Anno;
    QString RagioneSociale;
    QString Stabilimento;
    QString PartitaIva;
    QString CodiceFiscale;
    QString IndirizzoStabilimento;
    QString ComuneStabilimento;
    QString ProvinciaStabilimento;
    QString IndirizzoSede;
    QString ComuneSede;
    QString ProvinciaSede;
    QString Ateco;
    QString Telefono;
    QString Maschi3006;
    QString Maschi3112;
    QString Femmine3006;
    QString Femmine3112;
    QString CognomeMedico;
    QString NomeMedico;
    QString ComuneNascitaMedico;
    QString ProvinciaNascitaMedico;
    QString DataNascitaMedico;
    QString CodiceFiscaleMedico;
    QString IndirizzoMedico;
    QString TelefonoMedico;
    QString EmailMedico;
    QString IscrizioneMedico;

    ContatoriSesso Malattie;
    ContatoriSesso Attivi3112;
    ContatoriSesso Soggetti;
    ContatoriSesso Visitati;

    TabellaGiudizi GiudiziIdoneita{};
    MatriceRischi SoggettiRischio{};
    MatriceRischi VisitatiRischio{};

    ContatoriSesso DrogheControllati;
    ContatoriSesso DroghePositiviScreening;
    ContatoriSesso DroghePositiviConferma;
    ContatoriSesso AlcolInviatiCentro;
    ContatoriSesso AlcolDipendenzaConfermata;
    ContatoriSesso AlcolControllati;
    ContatoriSesso AlcolNonIdoneiMansione;
    ContatoriSesso DrogheInviatiSert;
    ContatoriSesso DrogheDipendenzaConfermata;

    // The risks without a statutory code, sorted by "name=sex letter": one entry holds the
    // subject, visited, partially fit and unfit counts of that risk and sex.
    QList<AltroRischio> AltriRischi;
    // Workers subject to, and visited for, at least one of those risks.
    ContatoriSesso AltriRischiSoggetti;
    ContatoriSesso AltriRischiVisitati;
    QList<TRecMalPro> MalattieProfessionali;

    // The employees counted without a sex recorded, whom no total by sex holds: once
    // each, by name.
    QStringList DipendentiSenzaSesso;
};

class TOggetto_Allegato3B_2016 : public TOggetto_Allegato3B_2012 {
public:
    void Inizializza() override;

    bool operator==(const TOggetto_Allegato3B_2016 &) const = default;

    MatriceRischi IdoneiRischio{};
    MatriceRischi InidoneiRischio{};
    // Workers partially fit, and unfit, for at least one risk without a statutory code.
    ContatoriSesso AltriRischiIdonei;
    ContatoriSesso AltriRischiInidonei;

    // The subject and visited tables as counted before the cap at the totals; read only
    // by the checks of the INAIL file generation.
    MatriceRischi SoggettiRischioNonLimitati{};
    MatriceRischi VisitatiRischioNonLimitati{};
};

// The warning naming DipendentiSenzaSesso: its heading, then one name a line, each line
// ending in CR LF; empty when there is none.
QString AvvisoSenzaSesso(const TOggetto_Allegato3B_2012 &dati);

// The older yearly object, behind the San Marino anonymous health report.
struct TOggetto_Allegato3B_2008 {
    bool operator==(const TOggetto_Allegato3B_2008 &) const = default;

    QString Anno;
    QString RagioneSociale;
    QString Vuoto; // kept empty by the preparation
    QString PartitaIva;
    QString CodiceFiscale;
    QString IndirizzoStabilimento;
    QString ComuneStabilimento;
    QString IndirizzoSede;
    QString ComuneSede;
    QString Ateco;
    QString Telefono;
    QString CognomeMedico;
    QString NomeMedico;
    QString CodiceFiscaleMedico;
    QString IndirizzoMedico;
    QString TelefonoMedico;
    QString EmailMedico;
    QString IscrizioneMedico;

    ContatoriSesso Malattie;
    ContatoriSesso AttiviAnno;
    ContatoriSesso Soggetti;
    ContatoriSesso Visitati;

    TabellaGiudizi GiudiziIdoneita{};
    MatriceRischi SoggettiRischio{};
    MatriceRischi VisitatiRischio{};

    QList<AltroRischio> AltriRischi;
    ContatoriSesso AltriRischiSoggetti;
    ContatoriSesso AltriRischiVisitati;
    // The protocol: the company's (or site's) departments with their exams.
    QList<RepartoEsami> Protocollo;
    QList<TRecMalPro> MalattieProfessionali;

    // The exam outcomes by kind and sex (see TContatoriEsami).
    TContatoriEsami Esiti{};
};

} // namespace vorkan::statutory
