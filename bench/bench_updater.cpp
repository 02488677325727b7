// The updater's download of one large update file (100 MB), as the user waits for it: from the
// request to the verified file in place, from a local server that sends as fast as loopback
// takes it. Beside it, in the same run, the baseline: the same bytes written from memory through
// the checked writer (the disk's part of the wait alone).
//
// Counters: download_s and write_s (seconds per file), ratio (download / write), MB_per_s of the
// download, and peak_above_rest_MB: how far the process's peak resident memory rose above what
// was resident before the download (the network's read-ahead is bounded: it must not grow with
// the file).
#include "platform/FileIO.h"
#include "updater/Fetcher.h"
#include "bench_main.h"
#include "tests/support/bulk_http_server.h"
#include "tests/support/process_memory.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

void BM_DownloadLargeUpdateFile(benchmark::State& state)
{
    constexpr qint64 bytes = qint64(100) << 20;
    BulkServer server(bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ball.mdb"));
    QString digest;
    {
        const QByteArray body = BulkServer::body(bytes);
        digest = QString::fromLatin1(QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex());
    }
    Fetcher fetcher;
    double downloadS = 0, writeS = 0, peakAboveRestMb = 0;
    int runs = 0;
    for (auto _ : state) {
        resetPeakMemory();
        const long long rest = residentMemoryKb();
        const auto t0 = std::chrono::steady_clock::now();
        const FetchResult result = fetcher.DownloadFile(server.address(), path, digest);
        const auto t1 = std::chrono::steady_clock::now();
        if (!result.ok) {
            state.SkipWithError(result.error.toStdString().c_str());
            return;
        }
        peakAboveRestMb = std::max(peakAboveRestMb, double(peakMemoryKb() - rest) / 1024.0);
        downloadS += std::chrono::duration<double>(t1 - t0).count();

        state.PauseTiming();
        {
            const QByteArray body = BulkServer::body(bytes);
            const auto w0 = std::chrono::steady_clock::now();
            writeFileBytes(dir.filePath(QStringLiteral("copy.mdb")), body);
            writeS += std::chrono::duration<double>(std::chrono::steady_clock::now() - w0).count();
        }
        state.ResumeTiming();
        ++runs;
    }
    if (runs == 0)
        return;
    state.counters["download_s"] = downloadS / runs;
    state.counters["write_s"] = writeS / runs;
    state.counters["ratio"] = writeS > 0 ? downloadS / writeS : 0;
    state.counters["MB_per_s"] = double(bytes >> 20) * runs / downloadS;
    state.counters["peak_above_rest_MB"] = peakAboveRestMb;
}
BENCHMARK(BM_DownloadLargeUpdateFile)->Unit(benchmark::kMillisecond)->Iterations(3);

}   // namespace

int main(int argc, char** argv)
{
    return runBenchmarks<QCoreApplication>(argc, argv);
}
