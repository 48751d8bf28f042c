#include "exchange/widgets/esportadipendenti.h"

#include "core/base/notificatore.h"
#include "core/files/cartelle.h"
#include "core/files/servizifile.h"
#include "exchange/esportazionedipendenti.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace vorkan::exchange {

namespace {

const QString kFiltroXlsx = u"excel file (*.xlsx)"_qs;
const QString kFiltroXls = u"excel file (*.xls)"_qs;

void Esporta(int codiceAzienda, int codiceReparto, const QString &nomeAzienda, const QString &nomeReparto,
             const std::optional<PeriodoVisite> &periodo)
{
    const QString file = ChiediFileEsportazione(QApplication::activeWindow(), nomeAzienda, nomeReparto);
    if (file.isEmpty())
        return;
    const QString errori = ScriviFoglioDipendenti(file, codiceAzienda, codiceReparto, periodo);
    core::MostraMessaggio(MessaggioEsportazioneDipendenti(errori), {core::mbOk}, core::TipoMessaggio::Informazioni);
}

} // namespace

QString ChiediFileEsportazione(QWidget *owner, const QString &nomeAzienda, const QString &nomeReparto)
{
    QString cartella = core::GetCartellaDesktop();
    if (cartella.isEmpty())
        cartella = QDir::homePath();
    const QString nome = core::PulisciNomeFile(nomeAzienda + u' ' + nomeReparto);
    QFileDialog dialogo(owner, u"Nome file da esportare"_qs, cartella);
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setFileMode(QFileDialog::AnyFile);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    // The export replaces a file of that name without asking.
    dialogo.setOption(QFileDialog::DontConfirmOverwrite);
    dialogo.setNameFilters({kFiltroXlsx, kFiltroXls});
    dialogo.setDefaultSuffix(u"xlsx"_qs);
    dialogo.selectFile(nome + u".xlsx"_qs);
    // The proposed name follows the format chosen.
    QObject::connect(&dialogo, &QFileDialog::filterSelected, &dialogo, [&dialogo, nome](const QString &filtro) {
        const QString estensione = filtro == kFiltroXls ? u"xls"_qs : u"xlsx"_qs;
        dialogo.setDefaultSuffix(estensione);
        dialogo.selectFile(nome + u'.' + estensione);
    });
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return {};
    return dialogo.selectedFiles().first();
}

void EsportaDipendentiExcel(int codiceAzienda, int codiceReparto, const QString &nomeAzienda,
                            const QString &nomeReparto)
{
    Esporta(codiceAzienda, codiceReparto, nomeAzienda, nomeReparto, std::nullopt);
}

void EsportaDipendentiVisiteExcel(int codiceAzienda, int codiceReparto, const QString &nomeAzienda,
                                  const QString &nomeReparto, const QDate &da, const QDate &a)
{
    Esporta(codiceAzienda, codiceReparto, nomeAzienda, nomeReparto, PeriodoVisite{da, a});
}

} // namespace vorkan::exchange
