#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// How the Allegato 3B windows get a company's yearly figures, and the San Marino PDF
// report they hand them to. The windows take the preparations as an argument, so that
// what computes the figures lives apart from them.
namespace vorkan::core {
class Database;
}

namespace vorkan::statutory {

class TOggetto_Allegato3B_2016;
struct TOggetto_Allegato3B_2008;

// What to count: the company (on one site when not 0), the year, the visits' period
// (null bounds: 01/01 and 31/12 of the year), the physician as typed, whether head
// counts not recorded are counted among the active employees, and the signing doctor
// whose visits alone count (empty: every visit).
struct RichiestaAllegato3B {
    int azienda = 0;
    int stabilimento = 0;
    int anno = 0;
    QDate da;
    QDate a;
    QString cognome;
    QString nome;
    bool forzaDipendenti = false;
    QString dottore;
};

class PreparazioniAllegato3B
{
public:
    virtual ~PreparazioniAllegato3B() = default;
    // Reset and fill the object; the employees without a defined judgement are appended
    // to giudiziNonDefiniti ("- " name ", stato idoneità : " judgement). False with the
    // reasons in errori: the object then holds no figure to write.
    [[nodiscard]] virtual bool CaricaDatiAllegato3B(const RichiestaAllegato3B &richiesta,
                                                    TOggetto_Allegato3B_2016 &dati, QStringList &giudiziNonDefiniti,
                                                    QStringList &errori) = 0;
    [[nodiscard]] virtual bool CaricaDatiRelazioneAnonima(const RichiestaAllegato3B &richiesta,
                                                          TOggetto_Allegato3B_2008 &dati,
                                                          QStringList &giudiziNonDefiniti, QStringList &errori) = 0;
};

// The figures read from the archive (PreparaValoriAllegato3B and
// PreparaValoriAllegato3B2008); nullptr is the data module's database.
class PreparazioniArchivio final : public PreparazioniAllegato3B
{
public:
    explicit PreparazioniArchivio(core::Database *db = nullptr)
        : m_db(db)
    { }
    bool CaricaDatiAllegato3B(const RichiestaAllegato3B &richiesta, TOggetto_Allegato3B_2016 &dati,
                              QStringList &giudiziNonDefiniti, QStringList &errori) override;
    bool CaricaDatiRelazioneAnonima(const RichiestaAllegato3B &richiesta, TOggetto_Allegato3B_2008 &dati,
                                    QStringList &giudiziNonDefiniti, QStringList &errori) override;

private:
    core::Database *m_db;
};

// The San Marino anonymous health report as a PDF form, from the 2008 figures and the
// latest inspection date of the period (null when none).
class RelazioneSanitariaRsm
{
public:
    virtual ~RelazioneSanitariaRsm() = default;
    virtual void ApriRelazioneSanitariaRsm(int azienda, const TOggetto_Allegato3B_2008 &dati, QStringList &righe,
                                           const QDate &ultimoSopralluogo) = 0;
};

// Installs the implementation (the caller keeps ownership); nullptr uninstalls it.
void RegistraRelazioneSanitariaRsm(RelazioneSanitariaRsm *implementazione);
// The installed implementation, or nullptr when none is: the command that needs it is then hidden or
// disabled, never a silent no-op.
RelazioneSanitariaRsm *GetRelazioneSanitariaRsm();

} // namespace vorkan::statutory
