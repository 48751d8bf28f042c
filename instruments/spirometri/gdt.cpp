/*
 * Gathers the visit's employee into the patient fields and writes them as one GDT record,
 * replacing the old file.
 */
#include "instruments/spirometri/gdt.h"

#include "forms/visit/f_visita.h"
#include "records/employee_visit/dipendente.h"

#include <QFile>

namespace vorkan::instruments {

PazienteGDT PazienteGDTVisita(forms::TF_Visita &f)
{
    PazienteGDT p;
    // Without an employee the name, birth date and sex stay at their empty defaults, though the
    // edits below may still give height and weight.
    if (records::TR_Dipendente *dip = f.Dipendente()) {
        p.cognome = dip->GetCOGNOME();
        p.nome = dip->GetNOME();
        p.nascita = dip->GetDAT_NAS();
        p.sesso = dip->GetSessoMF();
        forms::PaginaSpirometria::DatiVisitaMedica dati;
        (void)forms::PaginaSpirometria::DatiUltimaVisitaMedica(*dip, dati);
        p.altezza = dati.altezza;
        p.peso = dati.peso;
    }
    if (const QString altezza = f.Spirometria().Altezza(); !altezza.isEmpty())
        p.altezza = altezza;
    if (const QString peso = f.Spirometria().Peso(); !peso.isEmpty())
        p.peso = peso;
    return p;
}

bool ScriviRecordGDT(const QString &tipoRecord, const QString &numeroPaziente, forms::TF_Visita &finestra,
                     const QString &file, QString &errore)
{
    const QByteArray record = ComponiRecordGDT(tipoRecord, numeroPaziente, PazienteGDTVisita(finestra));
    QFile f(file);
    if (f.exists() && !f.remove()) {
        errore = f.errorString();
        return false;
    }
    // QFile buffers its output, so a full disk may show only at the flush; without it the function
    // could report success too early.
    if (!f.open(QIODevice::WriteOnly) || f.write(record) != record.size() || !f.flush()) {
        errore = f.errorString();
        return false;
    }
    return true;
}

} // namespace vorkan::instruments
