// Plays a WAV file once, on a thread of its own.
#include "hilfe/WavePlayer.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>

#include <iostream>

namespace hilfe {

namespace {

QAudioFormat alsAudioFormat(const WavFormat &wav)
{
    QAudioFormat format;
    format.setSampleRate(wav.abtastrate);
    format.setChannelCount(wav.kanaele);
    switch (wav.art) {
    case WavFormat::Abtastwert::UInt8:
        format.setSampleFormat(QAudioFormat::UInt8);
        break;
    case WavFormat::Abtastwert::Int16:
        format.setSampleFormat(QAudioFormat::Int16);
        break;
    case WavFormat::Abtastwert::Int32:
        format.setSampleFormat(QAudioFormat::Int32);
        break;
    case WavFormat::Abtastwert::Float:
        format.setSampleFormat(QAudioFormat::Float);
        break;
    }
    return format;
}

// The thread has no event loop of its own; the sound output's timers run here.
void kurzWarten()
{
    QThread::msleep(10);
    QCoreApplication::processEvents();
}

bool laeuft(const QAudioSink &leitung)
{
    return leitung.state() != QAudio::StoppedState && leitung.error() != QAudio::OpenError
        && leitung.error() != QAudio::IOError && leitung.error() != QAudio::FatalError;
}

// Tells when a measure of progress has stood still for two seconds: an output
// that neither takes nor plays data for that long is given up on.
class Stillstand
{
public:
    bool nach(qint64 fortschritt)
    {
        if (fortschritt != m_fortschritt || !m_uhr.isValid()) {
            m_fortschritt = fortschritt;
            m_uhr.start();
        }
        return m_uhr.elapsed() > 2000;
    }

private:
    qint64 m_fortschritt = 0;
    QElapsedTimer m_uhr;
};

// Writes the whole block, as fast as the output takes it.
void schreibe(const QAudioSink &leitung, QIODevice &eingang, const QByteArray &block)
{
    Stillstand stillstand;
    for (qint64 geschrieben = 0; geschrieben < block.size();) {
        const qint64 anzahl = eingang.write(block.constData() + geschrieben, block.size() - geschrieben);
        if (anzahl < 0 || !laeuft(leitung) || stillstand.nach(geschrieben))
            throw WavFehler("writing to the sound output failed");
        geschrieben += anzahl;
        if (anzahl == 0)
            kurzWarten();
    }
}

// Drain: the output has played everything when it falls idle or its played time
// reaches the sound's length.
void warteBisGespielt(const QAudioSink &leitung, qint64 dauerUs)
{
    Stillstand stillstand;
    while (laeuft(leitung) && leitung.state() != QAudio::IdleState && leitung.processedUSecs() < dauerUs
           && !stillstand.nach(leitung.processedUSecs()))
        kurzWarten();
}

} // namespace

WavePlayer::WavePlayer(QString filename, QObject *parent) : WavePlayer(std::move(filename), NORMAL, parent) {}

WavePlayer::WavePlayer(QString filename, int curPosition, QObject *parent)
    : QThread(parent), m_filename(std::move(filename)), m_curPosition(curPosition)
{
}

std::optional<Seite> WavePlayer::seiteFuer(int curPosition)
{
    switch (curPosition) {
    case LEFT:
        return Seite::Links;
    case RIGHT:
        return Seite::Rechts;
    default:
        return std::nullopt;
    }
}

void WavePlayer::run()
{
    if (!QFileInfo::exists(m_filename)) {
        std::cerr << "Wave file not found: " << m_filename.toStdString() << std::endl;
        return;
    }
    try {
        spiele();
    } catch (const std::exception &fehler) {
        std::cerr << m_filename.toStdString() << ": " << fehler.what() << std::endl;
    }
}

void WavePlayer::spiele()
{
    QFile datei(m_filename);
    if (!datei.open(QIODevice::ReadOnly))
        throw WavFehler("cannot be opened: " + datei.errorString().toStdString());
    WavDatei wav(datei);
    const std::optional<Seite> seite =
        Stereoseite::moeglich(wav.format()) ? seiteFuer(m_curPosition) : std::nullopt;
    const WavFormat ausgabe = seite ? Stereoseite::ausgabeFormat(wav.format()) : wav.format();

    const QAudioDevice geraet = QMediaDevices::defaultAudioOutput();
    if (geraet.isNull())
        throw WavFehler("no sound output");
    const QAudioFormat format = alsAudioFormat(ausgabe);
    if (!geraet.isFormatSupported(format))
        throw WavFehler("the sound output cannot play this format");
    QAudioSink leitung(geraet, format);
    QIODevice *eingang = leitung.start();
    if (!eingang || !laeuft(leitung))
        throw WavFehler("the sound output cannot be opened");

    qint64 frames = 0;
    for (QByteArray block = wav.lies(EXTERNAL_BUFFER_SIZE); !block.isEmpty();
         block = wav.lies(EXTERNAL_BUFFER_SIZE)) {
        if (seite)
            block = Stereoseite::aufSeite(block, wav.format(), *seite);
        schreibe(leitung, *eingang, block);
        frames += block.size() / ausgabe.bytesProFrame();
    }
    warteBisGespielt(leitung, frames * 1'000'000 / ausgabe.abtastrate);
    leitung.stop();
}

} // namespace hilfe
