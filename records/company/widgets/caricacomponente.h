#pragma once

#include "core/base/esito.h"
#include "core/ui/aiutiinput.h"

#include <QList>

class QComboBox;
class QWidget;

namespace vorkan::core {
class Database;
}

namespace vorkan::records {
class TRL_Azienda;
class TRL_Azi_Stabilimento;
class TRL_Cancerogeni;
class TRL_Reparto;
} // namespace vorkan::records

// The fillers of the pick lists of companies, sites, departments, doctors, public health
// bodies and carcinogens. Each loads its list afresh (a list given through its own database,
// elsewhere nullptr is the data module's) and
// gives every item its key as Qt::UserRole data. A failed load fails with the list's
// error as details and leaves the control empty, but for a combo's first empty item.
namespace vorkan::records {

// An empty item (no data), then the companies by name, but for those without a name
// and the one of codiceDaEscludere; only the active ones with soloAttive.
core::Esito PopolaCombo(TRL_Azienda &lista, QComboBox *combo, int codiceDaEscludere, bool soloAttive);
// The same holding only the companies the user may open (core::AziendeAccessibiliUtente),
// as the main window does; only the empty item when he cannot be read.
core::Esito RiempiComboAziendeUtente(QComboBox *combo, const QString &utente, bool soloAttive,
                                     core::Database *db = nullptr);

// How a list of the company's sites reads; the defaults are those of most pick lists.
struct OpzioniStabilimenti {
    // Each site as its full description (name, " - ", town, province in parentheses,
    // address) rather than its name.
    bool descrizioneCompleta = false;
    // Sorted by the text shown, then by code, rather than by name.
    bool perTesto = false;
    // The sites without a name left out.
    bool soloConNome = true;
    // Company code 0 lists every company's sites rather than none.
    bool zeroPerTutte = true;
    // The site left out; 0 leaves none out.
    int escludi = 0;
    // The wording of a failed load: "Impossibile leggere la tabella …" or
    // "Errore durante la lettura dei dati.".
    enum class Errore { Tabella, Lettura } errore = Errore::Tabella;
};
// What a site combo holds before the sites: nothing, an empty item without data, or an
// empty item with 0 (no site) as data.
enum class PrimaVoceStabilimenti { Nessuna, Vuota, VuotaZero };

// The company's sites, each with COD_STA as object.
core::Esito ElencaStabilimenti(int codiceAzienda, const OpzioniStabilimenti &opzioni, QList<core::VoceElenco> &voci,
                               core::Database *db = nullptr);
// The same into a combo after its first item.
core::Esito PopolaCombo(TRL_Azi_Stabilimento &lista, QComboBox *combo, int codiceAzienda, PrimaVoceStabilimenti prima,
                        const OpzioniStabilimenti &opzioni = {});
// An empty item, then the company's departments by name, of the site when it is not 0,
// but for those without a name and the one of codiceRepartoDaEscludere.
core::Esito PopolaCombo(TRL_Reparto &lista, QComboBox *combo, int codiceAzienda, int codiceStabilimento,
                        int codiceRepartoDaEscludere);
// The same for the departments of any of the sites (of every site when the list is empty).
core::Esito PopolaComboStabilimenti(TRL_Reparto &lista, QComboBox *combo, int codiceAzienda,
                                    const QList<int> &stabilimenti, int codiceRepartoDaEscludere);

// The doctors' names by name into a QComboBox or a check list (a QListWidget whose items
// can be ticked, none ticked); a name is its own data, doctors being keyed by name. A
// combo starts with an empty item only when some doctor was loaded. Any other control
// fails before anything is loaded, its items untouched.
core::Esito CaricaComponenteDottori(QWidget *controllo, core::Database *db = nullptr);
// The bodies of the kind (1 ASL, 2 SERT, every kind for 0) by name as "DES_ENT - COM_ENT
// (PRO_ENT)" with COD_ENT as data, but for those without a name, into a QComboBox (after
// an empty item) or a check list. Any other control fails, its items untouched.
core::Esito CaricaComponenteEnti(QWidget *controllo, int tipo, core::Database *db = nullptr);
// The carcinogenic substances by name with COD_SOS as data, no empty item, but for those
// with a code and no name; a name held twice is listed twice. An empty table is no failure.
core::Esito PopolaCombo(TRL_Cancerogeni &lista, QComboBox *combo);

} // namespace vorkan::records
