/*
 * Supplies the transport in use: the one a ScopedCloudTransport has installed, otherwise a single
 * shared SftpTransport. Nested scopes have to end in reverse order, since each restores the
 * pointer it found.
 */
#include "cloud/CloudTransport.h"

#include "cloud/SftpTransport.h"

#include <utility>

namespace {

CloudTransport*& installedTransport()
{
    static CloudTransport* transport = nullptr;
    return transport;
}

}  // namespace

CloudTransport& cloudTransport()
{
    static SftpTransport sftp;
    CloudTransport* installed = installedTransport();
    return installed != nullptr ? *installed : sftp;
}

ScopedCloudTransport::ScopedCloudTransport(CloudTransport& i_transport)
    : previous(std::exchange(installedTransport(), &i_transport))
{
}

ScopedCloudTransport::~ScopedCloudTransport()
{
    installedTransport() = previous;
}
